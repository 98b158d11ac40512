// The match's colour theme: day, sunset, night or morning, fixed or in a cycle by the kind of room. It paints nothing
// itself; the terrain, the snakes and the camera effect follow its event.
#pragma once

#include "engine/render/material.h"
#include "match/snake/dudav_izave.h"

namespace Vyperon {

class Atmosphere final : public Component {
public:
    struct Theme {
        Color EnviromentColor, CharacterColor;
        std::shared_ptr<Material> ImageProcessMat;
        bool LightSet = false;
        VY_FIELDS(EnviromentColor, CharacterColor, ImageProcessMat, LightSet)
    };

    // Raised at the start of the match and at each step of a blend.
    static inline Event<> Event_updateTheme;
    static inline Handle<Atmosphere> inst;

    Theme day, sunset, night, morning;
    VY_FIELDS(day, sunset, night, morning)

    Color CurrentEnviromentColor, CurrentCharacterColor;
    std::shared_ptr<Material> CurrentImageProcessMat;
    // Whether the snakes carry lights, and how strong they are.
    bool CurrentLightSet = false;
    float CurrentLightSetFloat = 0;

    // 0 day, 1 sunset, 2 night, 3 morning.
    void SetWeather(std::uint8_t theme) { index = theme; }
    // Skips to the next theme of the cycle.
    void AddIndex();
    static Color GetRSColor(DudavIzave::rsStatus status);

    void OnCreated() override { inst = this; }
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void Blend(float colorShare, float lightShare);

    int ticker = 0;
    std::uint8_t index = 0, preIndex = 0;
    int secondTicker = 0; // steps of the current blend
    bool isAutoTheme = false;
};

} // namespace Vyperon
