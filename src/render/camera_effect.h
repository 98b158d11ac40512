// The match camera's full-screen effect, which glides towards the look of whatever last befell the own snake.
#pragma once

#include "engine/render/material.h"
#include "match/snake/dudav_izave.h"

namespace Vyperon {

class CameraEffect final : public Component {
public:
    bool activateEffect = true;
    std::shared_ptr<Shader> processShader;
    std::shared_ptr<Material> mainMaterial;
    std::shared_ptr<Material> deadEffMaterial, destroyEffMaterial, nFoggyEffMaterial;
    float lerpValue = 0.05f;
    // A development aid: the space key jumps to the values of mainMaterial.
    bool resetsOnSpaceKey = false;
    VY_FIELDS(activateEffect, processShader, mainMaterial, deadEffMaterial, destroyEffMaterial, nFoggyEffMaterial,
              lerpValue, resetsOnSpaceKey)

    // Holds the values in force, which start at zero: a black picture.
    std::shared_ptr<Material> currentMaterial;

    // Fades the picture to one colour.
    void SetDestColor(const Color& color) { SetTritone(dest_, color, 1); }
    void SetCurrentColor(const Color& color) { SetTritone(current_, color, 0); }
    void SetRSMaterial(DudavIzave::rsStatus status);
    // Fades the scene's camera effect to black, if there is one.
    static void FadeOut();

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    // The shader's fourteen numbers and colours.
    using Values = std::array<Vec4, 14>;

    static void SetTritone(Values& values, const Color& color, float amount);
    void setDestValue(const Material* material);
    void setCurrentValue(const Material* material);
    void Apply();

    Values current_, dest_;
    std::shared_ptr<Material> neutralMaterial;
    std::shared_ptr<Texture> destOverlayTex;
};

// Copies the picture of its object's camera through a material.
class PostRender final : public Component {
public:
    std::shared_ptr<Material> mainMaterial;
    VY_FIELDS(mainMaterial)

    void OnLateFrame() override;
};

} // namespace Vyperon
