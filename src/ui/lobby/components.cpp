/*
 * Enters the lobby's component types in a registry under string names. It is a single pass with no
 * state of its own, and has to run before one of these names is looked up in that registry.
 */
#include "ui/lobby/components.h"

#include "engine/scene/component_registry.h"
#include "ui/lobby/connected_user.h"
#include "ui/lobby/lobby_change_server.h"
#include "ui/lobby/lobby_lumora_room.h"
#include "ui/lobby/lobby_lumora_watting_room.h"
#include "ui/lobby/lobby_option.h"
#include "ui/lobby/lobby_price_room.h"
#include "ui/lobby/lobby_self.h"
#include "ui/lobby/lobby_watting_room.h"
#include "ui/lobby/naming_windows.h"

namespace Vyperon {

void RegisterLobbyComponents(ComponentRegistry& registry) {
    // Each key repeats its class name but is a separate string, so renaming a class does not
    // change the key, and changing a key affects whoever looks the component up by it.
    registry.Add<GoToGamePlayScene>("GoToGamePlayScene");
    registry.Add<LobbyCommon_Self>("LobbyCommon_Self");
    registry.Add<Lobby_ChangeName>("Lobby_ChangeName");
    registry.Add<Lobby_ChangeServer>("Lobby_ChangeServer");
    registry.Add<Lobby_EditName>("Lobby_EditName");
    registry.Add<Lobby_LumoraRoom>("Lobby_LumoraRoom");
    registry.Add<Lobby_LumoraWattingRoom>("Lobby_LumoraWattingRoom");
    registry.Add<Lobby_Option>("Lobby_Option");
    registry.Add<Lobby_PriceRoom>("Lobby_PriceRoom");
    registry.Add<Lobby_Self>("Lobby_Self");
    registry.Add<Lobby_Self_SkeletalPos>("Lobby_Self_SkeletalPos");
    registry.Add<Lobby_WattingRoom>("Lobby_WattingRoom");
    registry.Add<UITheme_ConnectedUser>("UITheme_ConnectedUser");
}

} // namespace Vyperon
