/*
 * Two editors write to materials: one keeps its fields and the PostRender material in step frame
 * by frame, the other sets a single float on command. The first compares the material with that of
 * the frame before to choose between reading and writing. The second has no material to write to
 * until OnStart has run.
 */
#include "devtools/shader_editors.h"

#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "render/camera_effect.h"

namespace Vyperon {

void GSFEditor::OnStart() {
    po = Scenes::FindOfType<PostRender>();
    mainMaterial = po->mainMaterial;
}

void GSFEditor::OnFrame() {
    mainMaterial = po->mainMaterial;
    // preMat is kept here, so the same material coming back after a gap is written to, not read
    // again.
    if (!mainMaterial)
        return;
    // For the materials A, A, B in successive frames this pulls A, pushes A and pulls B, so a new
    // material's values are read before the fields can overwrite them.
    if (mainMaterial != preMat)
        Pull(*mainMaterial);
    else
        Push(*mainMaterial);
    preMat = mainMaterial;
}

// A property needs its line both here and in Push; if it were missing here, the field's old value
// would overwrite that of a new material.
void GSFEditor::Pull(const Material& material) {
    _Twirl = material.GetFloat(matTwirl);
    _Distortion = material.GetFloat(matDistortion);
    _Shadows = material.GetColor(matShadows);
    _Midtones = material.GetColor(matMidtones);
    _Highlights = material.GetColor(matHighlights);
    _TritoneAmount = material.GetFloat(matTritoneAmount);
    _Vignette = material.GetFloat(matVignette);
    _VignetteVolum = material.GetFloat(matVignetteVolum);
    _ToonLight = material.GetFloat(matToonLight);
    _OverlayAmount = material.GetFloat(matOverlayAmount);
    _Brightness = material.GetFloat(matBrightness);
    _Contrast = material.GetFloat(matContrast);
    _Saturate = material.GetFloat(matSaturate);
    _OverlayTex = material.GetTexture(matOverlayTex);
}

void GSFEditor::Push(Material& material) const {
    material.SetFloat(matTwirl, _Twirl);
    material.SetFloat(matDistortion, _Distortion);
    material.SetColor(matShadows, _Shadows);
    material.SetColor(matMidtones, _Midtones);
    material.SetColor(matHighlights, _Highlights);
    material.SetFloat(matTritoneAmount, _TritoneAmount);
    material.SetFloat(matVignette, _Vignette);
    material.SetFloat(matVignetteVolum, _VignetteVolum);
    material.SetFloat(matToonLight, _ToonLight);
    material.SetFloat(matOverlayAmount, _OverlayAmount);
    material.SetFloat(matBrightness, _Brightness);
    material.SetFloat(matContrast, _Contrast);
    material.SetFloat(matSaturate, _Saturate);
    material.SetTexture(matOverlayTex, _OverlayTex);
}

SetShader::SetShader() {
    AddCommand("UpdateValue", this, &SetShader::UpdateValue);
    AddCommand("SetShaderFloat", this, &SetShader::SetShaderFloat);
}

void SetShader::OnStart() {
    // This comes before the material is taken, so that the list holds the renderer's own one.
    Shader_MeshRenderer->OwnMaterial();
    Shader_Material = {Shader_MeshRenderer->material};
}

void SetShader::UpdateValue() {
    const auto from = ParseNumber<float>(Shader_Min->Text());
    const auto to = ParseNumber<float>(Shader_Max->Text());
    // Both texts are parsed before either end is set, so "0" with "abc" does not move the lower
    // end alone.
    if (!from || !to)
        return;
    Shader_Slider->Set("from", *from);
    Shader_Slider->Set("to", *to);
}

void SetShader::SetShaderFloat() {
    if (!Shader_Material.empty())
        Shader_Material.front()->SetFloat(PropertyId(Shader_Name->Text()), Shader_Slider->Value());
}

} // namespace Vyperon
