// The id of every window. A window's view class and layout file bear the same name.
#pragma once

#include "engine/core/enum.h"

namespace Vyperon {

// Gives each window an id whose spelling matters at run time: EnumName turns Lobby_System into the
// text that selects its layout and finds its registered view class. Renaming an id therefore means
// renaming those too. None stands for no window, as for a manager that opens nothing by itself. An
// id that TraitsOf doesn't list opens with the default traits.
VY_ENUM(UITheme_EWindow, int, None, Loading_Self, Lobby_Self, Lobby_Report, Lobby_Bouns, Lobby_PriceRoom, Lobby_Option,
        Lobby_ChangeServer, Lobby_CatHouse, Lobby_CatHouseEvent, Lobby_ActivityBouns, LobbyCommon_Self,
        Lobby_PersonalInformation, Lobby_Backpack, Lobby_Leaderboard, Lobby_TaskGuidance, Lobby_ChangeName, Lobby_Shop,
        Lobby_Shop_Self, Lobby_Shop_Hero, Lobby_Shop_Prop, Lobby_Shop_Diamond, Lobby_Announcement, Lobby_Community,
        Lobby_LumoraRoom, Lobby_LumoraRoom_Room, Lobby_Wanted, Lobby_WebNotice, Lobby_System, Shop_Self, Shop_Skin,
        Shop_Deposit, Shop_Lumora, Lobby_WattingRoom, Lobby_LumoraWattingRoom, Load_Self, Common_Loading,
        Common_ShowMessage, Common_Reward, Common_GameDescription, Common_Teach, Common_ChangeScene, Common_Fx,
        Lobby_EditName, GamePlay_Self, GamePlay_TimeUp, GamePlay_LeaderBoard, GamePlay_WinningAndDefeat,
        GamePlay_Settlement, GamePlay_DeathScreen, GamePlay_Info, GamePlay_Arrow, RentalShop_Self, HeroShop_Self,
        HeroShop_Equipment, HeroShop_HeroInfo, Server_Message);

} // namespace Vyperon
