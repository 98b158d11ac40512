// What the account's records mean: what is held, worn and owned, and which timed rewards can be claimed now.
// The rules read the client's tables unless they are given others.
#pragma once

#include "foundation/tables/tables.h"
#include "userserver/account/account.h"

namespace Vyperon {

struct EquipDetail {
    // The piece's key in AccountItems::Equipment, and its row in the equipment table.
    std::string Key, ID;
    std::string EquipOnSnake;
    ERarity eRarity{};
};

enum class EHasNightReward { CanClaim, NotActiveTime, Received };
enum class EHasReward { CanClaim, NotActiveTime, Received, NotActiveDay };

namespace AccountItemsExtension {

inline int GetByID(const AccountItems& items, const std::string& id) {
    return items.IDNums.ValueOr(id);
}
inline int LumoraReviveTicketNum(const AccountItems& items, const std::string& lumoraReviveTickID) {
    return GetByID(items, lumoraReviveTickID);
}
inline int StandardReviveTicketNum(const AccountItems& items, const std::string& standardReviveTickID) {
    return GetByID(items, standardReviveTickID);
}
// Whether the item is listed, whatever its count.
inline bool HasByID(const AccountItems& items, const std::string& itemID) {
    return !itemID.empty() && items.IDNums.contains(itemID);
}
inline bool IsHaveByID(const AccountItems& items, const std::string& id) {
    return GetByID(items, id) > 0;
}
inline int Count(const AccountItems& items) {
    return static_cast<int>(items.IDNums.size());
}
inline void Clear(AccountItems& items) {
    items.IDNums.clear();
}

// The slot of a piece is that of its table row. The two lists by slot put the rarest pieces first.
std::optional<EquipDetail> GetNowUseEquipID(const AccountItems& items, EEquipType eEquipType,
                                            const std::string& typeID);
std::vector<EquipDetail> GetUnEquip(const AccountItems& items, EEquipType eEquipType);
std::vector<EquipDetail> GetOtherSnakeEquip(const AccountItems& items, EEquipType eEquipType,
                                            const std::string& typeID);
std::vector<EquipDetail> GetAllEquip(const AccountItems& items);

} // namespace AccountItemsExtension

namespace AccountSkinExtension {

bool HasSkin(const AccountSkin& skin, const std::string& skinID);
bool IsAlreadyEquiped(const AccountSkin& skin, const std::string& ID);
inline std::vector<std::string> GetIDs(const AccountSkin& skin) {
    return skin.IDs;
}
// Null when the hero is not owned.
const SnakeData* GetHeroByTypeId(const AccountSkin& skin, const std::string& typeID);
SnakeData* GetHeroByTypeId(AccountSkin& skin, const std::string& typeID);
int GetHeroLvByTypeId(const AccountSkin& skin, const std::string& typeID);
int GetHeroExpByTypeId(const AccountSkin& skin, const std::string& typeID);
// Throws when the hero is not owned.
const OrderedMap<std::string, std::string>& GetEquipByTypeID(const AccountSkin& skin, const std::string& typeID);
inline int GetFragment(const AccountSkin& skin, const std::string& id) {
    return skin.Fragments.ValueOr(id);
}
bool HasTransformableFragment(const AccountSkin& skin);
std::string ModelName(const AccountSkin& skin);

} // namespace AccountSkinExtension

namespace AccountSnakeExtension {

inline int GetSkinPlayNums(const AccountSnake& snake, const std::string& snakeType) {
    return snake.SkinPlayNums.ValueOr(snakeType);
}
inline int GetSkinKillNums(const AccountSnake& snake, const std::string& snakeType) {
    return snake.SkinKillNums.ValueOr(snakeType);
}
inline SnakeTable::Row GetRow(const AccountSnake&, const std::string& skinid) {
    return UserServer::Table.Snake.GetByID(skinid);
}

} // namespace AccountSnakeExtension

// An index outside the mission list throws.
namespace AccountMissionExtension {

inline const Mission& GetmissionByIndex(const AccountMission& mission, int missionindex) {
    return mission.DailyMissionList.at(missionindex);
}
inline int GettotalValueByIndex(const AccountMission& mission) {
    return mission.totalvalue;
}
inline int GetNowValueByIndex(const AccountMission& mission, int missionindex) {
    return GetmissionByIndex(mission, missionindex).nowvalue;
}
inline int GetTargetValueByIndex(const AccountMission& mission, int missionindex) {
    return GetmissionByIndex(mission, missionindex).targetvalue;
}
inline bool GetAllReceivedByIndex(const AccountMission& mission, int missionindex) {
    return GetmissionByIndex(mission, missionindex).IsLv3Received;
}
// From 1 to 3.
int GetNowStep(const AccountMission& mission, int missionindex);
int GetRewardByIndex(const AccountMission& mission, int missionindex);

} // namespace AccountMissionExtension

namespace AccountLoginExtension {

// The daily reward's day turns at midnight in UTC+8; its claim time is a zoneless reading of that clock.
DateTime DailyRewardClock();
bool HasDailyReward(const AccountLogin& login);
EHasNightReward HasNightReward(const AccountLogin& login);
EHasReward HasActivityDiamondReward(const AccountLogin& login, const TableSet& tables = UserServer::Table);
EHasReward HasActivityPropReward(const AccountLogin& login, const TableSet& tables = UserServer::Table);
bool HasNewYearReward(const AccountLogin& login, const TableSet& tables = UserServer::Table);

} // namespace AccountLoginExtension

namespace AccountExtension {
bool HasAssetReward(const Account& account);
}

} // namespace Vyperon
