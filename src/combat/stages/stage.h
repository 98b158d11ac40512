// The stages of the raid.
#pragma once

#include "engine/core/enum.h"

namespace Vyperon {

VY_ENUM(GameStageEnum, int, Initialize, Artillery1_Play, Artillery1_End, Artillery2_Play, Artillery2_End,
        Artillery3_Play, Artillery3_End, GameOver, NoStage = 99);

} // namespace Vyperon
