/*
 * Blends the camera's screen material from the values in current_ towards those in dest_. Snake
 * and theme events, SetRSMaterial and FadeOut choose a target; OnPhysicsStep moves current_ part
 * of the way there, and Apply writes it to currentMaterial, which the camera draws with.
 * PostRender does no blending and hands its material to the camera every late frame.
 */
#include "render/camera_effect.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input.h"
#include "render/atmosphere.h"

namespace Vyperon {
namespace {

// These name the first five slots of kProperties and of Values, so they must keep that order. The
// list needs as many entries as Values, 14, because Read and Apply index it by slot.
enum Index { kShadows, kMidtones, kHighlights, kTritoneAmount, kOverlayAmount };
const PropertyId kProperties[] = {"_Shadows",   "_Midtones",   "_Highlights", "_TritoneAmount", "_OverlayAmount",
                                  "_Twirl",     "_Distortion", "_Vignette",   "_VignetteVolum", "_VignetteColor",
                                  "_ToonLight", "_Brightness", "_Contrast",   "_Saturate"};
const PropertyId matOverlayTex("_OverlayTex");

void Read(const Material& material, std::span<Vec4> values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = material.GetVector(kProperties[i]);
}

} // namespace

void CameraEffect::OnStart() {
    neutralMaterial = std::make_shared<Material>(processShader);
    currentMaterial = neutralMaterial->Clone();
    Object().Get<Camera>()->screenPass = currentMaterial;
    Apply();

    DudavIzave::Event_playerReboot.Add(this, [this] { setDestValue(neutralMaterial.get()); });
    DudavIzave::Event_playerDie.Add(this, [this] { setDestValue(deadEffMaterial.get()); });
    DudavIzave::Event_playerDestroy.Add(this, [this] { setDestValue(destroyEffMaterial.get()); });
    Atmosphere::Event_updateTheme.Add(this, [this] { setDestValue((mainMaterial = neutralMaterial).get()); });
}

void CameraEffect::FadeOut() {
    if (auto* effect = Scenes::FindOfType<CameraEffect>())
        effect->SetDestColor(kBlack);
}

void CameraEffect::SetTritone(Values& values, const Color& color, float amount) {
    values[kShadows] = values[kMidtones] = values[kHighlights] = {color.r, color.g, color.b, color.a};
    values[kTritoneAmount].x = amount;
}

void CameraEffect::SetRSMaterial(DudavIzave::rsStatus status) {
    const bool isNeuter = status == DudavIzave::rsStatus::neuter;
    setDestValue(isNeuter ? Atmosphere::inst->CurrentImageProcessMat.get() : nFoggyEffMaterial.get());
}

// The overlay's amount turns negative, so that on its way up the old overlay fades out before the new one comes.
void CameraEffect::setDestValue(const Material* material) {
    if (!material)
        return;
    // From 0.8 towards 0.6, the first step at 0.05 gives -0.8 + 0.05 * 1.4 = -0.73, which Apply
    // writes as 0.73 with the old texture; above zero the new one takes over.
    current_[kOverlayAmount] = -glm::abs(current_[kOverlayAmount]);
    Read(*material, dest_);
    destOverlayTex = material->GetTexture(matOverlayTex);
}

void CameraEffect::setCurrentValue(const Material* material) {
    if (!material)
        return;
    Read(*material, current_);
    currentMaterial->SetTexture(matOverlayTex, material->GetTexture(matOverlayTex));
}

void CameraEffect::OnPhysicsStep() {
    if (!activateEffect)
        setCurrentValue(neutralMaterial.get());
    // Each step covers lerpValue of what remains, so at 0.05 about 60 percent of the distance is
    // left after ten steps.
    for (std::size_t i = 0; i < current_.size(); ++i)
        current_[i] = Math::Lerp(current_[i], dest_[i], lerpValue);
    Apply();
}

void CameraEffect::Apply() {
    for (std::size_t i = 0; i < current_.size(); ++i)
        currentMaterial->SetVector(kProperties[i], i == kOverlayAmount ? glm::abs(current_[i]) : current_[i]);
    if (current_[kOverlayAmount].x > 0)
        currentMaterial->SetTexture(matOverlayTex, destOverlayTex);
}

void CameraEffect::OnFrame() {
    // The target in dest_ stays, so the next physics steps glide from mainMaterial's values back
    // towards it.
    if (resetsOnSpaceKey && Input::KeyPressed("Space"))
        setCurrentValue(mainMaterial.get());
}

void PostRender::OnLateFrame() {
    if (auto* camera = Object().Get<Camera>())
        camera->screenPass = mainMaterial;
}

} // namespace Vyperon
