// Live material editors for test scenes: one for the camera's full-screen effect, one for a float of a model's
// material, set from a slider.
#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/data_context.h"
#include "engine/ui/widgets.h"

namespace Vyperon {

class PostRender;

// Pulls the values of the effect's material when it changes, and drives the material with them in every other frame.
class GSFEditor final : public Component {
public:
    float _Twirl = 0, _Distortion = 0, _TritoneAmount = 0, _Vignette = 0, _ToonLight = 0, _OverlayAmount = 0,
          _Contrast = 0;
    float _VignetteVolum = 1, _Brightness = 1, _Saturate = 1;
    Color _Shadows = kWhite, _Midtones = kWhite, _Highlights = kWhite;
    std::shared_ptr<Texture> _OverlayTex;
    VY_FIELDS(_Twirl, _Distortion, _TritoneAmount, _Vignette, _ToonLight, _OverlayAmount, _Contrast, _VignetteVolum,
              _Brightness, _Saturate, _Shadows, _Midtones, _Highlights, _OverlayTex)

    void OnStart() override;
    void OnFrame() override;

private:
    void Pull(const Material& material);
    void Push(Material& material) const;

    Handle<PostRender> po;
    std::shared_ptr<Material> mainMaterial, preMat;
    PropertyId matTwirl{"_Twirl"}, matDistortion{"_Distortion"}, matShadows{"_Shadows"}, matMidtones{"_Midtones"},
        matHighlights{"_Highlights"}, matTritoneAmount{"_TritoneAmount"}, matVignette{"_Vignette"},
        matVignetteVolum{"_VignetteVolum"}, matToonLight{"_ToonLight"}, matOverlayAmount{"_OverlayAmount"},
        matBrightness{"_Brightness"}, matContrast{"_Contrast"}, matSaturate{"_Saturate"}, matOverlayTex{"_OverlayTex"};
};

// Sets the float property named in a field, on the model's own material, to a slider's value.
class SetShader final : public Component, public DataContext {
public:
    Handle<SliderWidget> Shader_Slider;
    Handle<InputWidget> Shader_Name, Shader_Min, Shader_Max;
    Handle<MeshRenderer> Shader_MeshRenderer;
    VY_FIELDS(Shader_Slider, Shader_Name, Shader_Min, Shader_Max, Shader_MeshRenderer)

    // The renderer's own materials, taken when the scene starts.
    std::vector<std::shared_ptr<Material>> Shader_Material;

    SetShader();

    // The slider's range from the two fields. A text that is no number leaves the range as it was.
    void UpdateValue();
    void SetShaderFloat();

    void OnStart() override;
};

} // namespace Vyperon
