// Names and small enumerations that the lobby's views share.
#pragma once

#include "engine/core/enum.h"

#include <string>
#include <vector>

namespace Vyperon {

namespace Values {

const std::string& LOBBY_VERSION_INFO();
inline constexpr float PLAYER_SPEED = 1;
inline constexpr const char* ACCOUNT_ID = "TEST01";
inline constexpr bool CanUseLumoraBinding = true;
inline constexpr bool IsUseLumoraBetaDownloadURL = false;

namespace SCENE_NAME {
inline constexpr const char* Logo = "Scene_Logo";
inline constexpr const char* MainMenu = "Scene_Loading";
inline constexpr const char* Lobby = "Scene_Lobby_Original";
inline constexpr const char* Opening = "Scene_Opening";
inline constexpr const char* GamePlay_H_M201 = "GamePlay_H_M201";
} // namespace SCENE_NAME

namespace UI_SCENE_NAME {
inline constexpr const char* Lobby = "Scene_Lobby";
inline constexpr const char* Shop = "Scene_Shop";
inline constexpr const char* Treasure = "Scene_Treasure";
inline constexpr const char* WaittingRoom = "Scene_WaittingRoom";
} // namespace UI_SCENE_NAME

namespace WEB_ROOM_NAME {
inline constexpr const char* Stage0 = "Lobby_PriceRoom_010";
inline constexpr const char* Stage1 = "Lobby_PriceRoom_011";
inline constexpr const char* Stage2 = "Lobby_PriceRoom_012";

// The term that names the stage of a room's price index; empty for an unknown index.
std::string GetStageName_ArenaBattle(int index);
} // namespace WEB_ROOM_NAME

namespace ASSET_BUNDLE {
inline constexpr const char* SYSTEM_DESIGN = "SystemDesign";
inline constexpr const char* UI_OTHER = "UI_Other";
inline constexpr const char* CHARACTER = "Character";
} // namespace ASSET_BUNDLE

enum class EEventTimeMode { Null, Notice, Event, Reward, All };
// The values are the packs' prices in rubies.
enum class ERuby { Ruby10 = 49, Ruby100 = 599 };
VY_ENUM(EQueryString, int, Request, Refresh);
enum class EEventType { Follow, Thumb, CancelFollow };
enum class EEventStatus { IFollowWho, WhoFollowI, MutualFollow };
enum class EPostRewardLevel { God, Dragon, Ghost, Tiger, Wolf };
enum class EFriendParam { Add, Delete };
enum class EDailyMissionType { PlayNormal, EatSmall, EatBig, CollectDiamond, CollectItem };
enum class EPlayerListType { Revenge, Friend, GetPostRewardRecord, WhoPostMeReward };
enum class ERankMode { Null, Diamond, Ruby, Event, SumKillNums, SurvivalTime };
enum class ESortMode { Null, desc, asc };
enum class ETimeMode { Null, Daily, Weekly, Monthly, Total };
VY_ENUM(EAchievement, int, StandardLv, LumoraLv);

} // namespace Values

namespace SystemConst {

inline constexpr const char* LobbySceneName = "Lobby";
inline constexpr const char* GameSceneName = "GamePlay";

// "U09001" to "U09100".
std::vector<std::string> EmoticonIcons();

} // namespace SystemConst

} // namespace Vyperon
