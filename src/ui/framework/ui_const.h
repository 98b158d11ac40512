// Sprite names, item ids and limits that several windows share.
#pragma once

#include "foundation/tables/item_tables.h"
#include "ui/framework/ui_world.h"

namespace Vyperon {

// A kind of room or a rarity that has none gives the empty text.
namespace ImageConst {

inline constexpr const char* RefreshTicketID = "E0033";
inline constexpr const char* TicketBuffID = "V001";
inline constexpr const char* DiamondIcon = "UA06205";

inline std::string ByRoom(UIWorld::EJoinRoomType type, const char* standard, const char* partner) {
    return type == UIWorld::EJoinRoomType::Standard ? standard : type == UIWorld::EJoinRoomType::Lumora ? partner : "";
}
inline std::string GetAchievementIcon(UIWorld::EJoinRoomType type) {
    return ByRoom(type, "UA00201", "UA00202");
}
inline std::string GetCurrencyIcon(UIWorld::EJoinRoomType type) {
    return ByRoom(type, DiamondIcon, "UA06206");
}
inline std::string GetReviveTicket(UIWorld::EJoinRoomType type) {
    return ByRoom(type, "E0032", "E0031");
}
inline std::string GetEquipOrPropRarityIcon(ERarity rarity) {
    return rarity == ERarity::Level_1   ? "UA00600"
           : rarity == ERarity::Level_2 ? "UA00601"
           : rarity == ERarity::Level_3 ? "UA00602"
                                        : "";
}

} // namespace ImageConst

struct UIConst {
    static constexpr bool IsUseGoogleInPC = false;
    static constexpr int Lobby_Community_RevengeListMax = 100;
    static constexpr int Lobby_Community_WantedListMax = 100;
    static constexpr int Lobby_Community_RewardListMax = 100;
};

} // namespace Vyperon
