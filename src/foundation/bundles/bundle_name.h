// The names of the downloadable bundles. Those of scene bundles are also the names of the scenes.
#pragma once

#include "engine/core/enum.h"

namespace Vyperon {

VY_ENUM(EBunldeName, int, SystemDesign, Character, AudioClip, Scene_Load, Scene_Loading, Scene_Opening,
        Scene_TeachLobby, Scene_Lobby, Scene_Shop, Scene_RentalShop, Scene_HeroShop, Scene_Alchemy, Scene_Treasure,
        Scene_WaittingRoom, Scene_GamePlay, GamePlay_H_M201, GamePlay_H_M203, GamePlay_H_M204, GamePlay_H_M301,
        Scene_GamePlayTrain, UI_SnakeAvatar, UI_SnakeDebris, UI_Prop, UI_SnakeSkin, UI_Deposit, UI_LoadingBG,
        UI_Equipment, UI_Common, UI_Skill);

inline std::string BundleFileName(EBunldeName name) {
    return EnumName(name) + ".assetBundle";
}

} // namespace Vyperon
