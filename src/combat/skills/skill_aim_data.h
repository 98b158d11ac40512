// What the aim indicator draws for a skill: a shape on the ground relative to the head, and the further parts of a
// skill made of several.
#pragma once

#include "engine/core/fields.h"
#include "engine/math/math.h"

namespace Vyperon {

struct SkillAim_Data {
    enum class Mod_enum : int { None = 0, Circle = 1, Line = 2, Box = 3 };

    Mod_enum Mod = Mod_enum::None;
    // x: the circle's radius, the line's and the box's half width; y: the box's half length. Metres.
    Vec2 Power{0};
    // The box's turn, in degrees. With AngleLock it is not added to the head's heading.
    float AngleOffset = 0;
    bool AngleLock = false;
    // In the head's ground plane: x sideways, y forward.
    Vec2 ToPot{0};
    std::vector<SkillAim_Data> OtherData;
    VY_FIELDS(Mod, Power, AngleOffset, AngleLock, ToPot, OtherData)

    void LoadData(const SkillAim_Data& data) {
        Mod = data.Mod, Power = data.Power, AngleOffset = data.AngleOffset, ToPot = data.ToPot;
        OtherData = data.OtherData;
    }
};

} // namespace Vyperon
