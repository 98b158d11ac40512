/*
 * Answers questions about an account's records without changing them: which pieces fit a slot,
 * which heroes and skins are owned, how far a mission is and whether a timed reward is open. The
 * equipment lists all start from GetAllEquip, are narrowed by slot and wearer, and are then sorted
 * if the caller needs an order. The timed rewards share one test for an earlier day and, where
 * hours matter, one for the window. Results depend on the loaded tables and, for rewards, on the
 * clock at the time of the call.
 */
#include "userserver/account/account_rules.h"

namespace Vyperon {

namespace AccountItemsExtension {
namespace {

// Copies all pieces, then drops those of another slot or with an unwanted wearer. The caller's
// test receives the wearer's type id, which is empty for an unworn piece.
template <class Test>
std::vector<EquipDetail> PiecesInSlot(const AccountItems& items, EEquipType slot, Test isWantedWearer) {
    std::vector<EquipDetail> pieces = GetAllEquip(items);
    std::erase_if(pieces, [&](const EquipDetail& piece) {
        return UserServer::Table.Equip.GetByID(piece.ID).Type != slot || !isWantedWearer(piece.EquipOnSnake);
    });
    return pieces;
}

std::vector<EquipDetail> RarestFirst(std::vector<EquipDetail> pieces) {
    // The higher enum value comes first. Being stable, the sort keeps pieces of equal rarity in
    // the order of the Equipment map, so rarities 1, 3, 3 become 3, 3, 1 with the two 3s
    // unswapped.
    std::ranges::stable_sort(pieces, std::greater(), &EquipDetail::eRarity);
    return pieces;
}

} // namespace

std::optional<EquipDetail> GetNowUseEquipID(const AccountItems& items, EEquipType eEquipType,
                                            const std::string& typeID) {
    const auto worn = PiecesInSlot(items, eEquipType, [&](const std::string& wearer) { return wearer == typeID; });
    if (worn.empty())
        return std::nullopt;
    // EquipOnSnake is left empty in the result, as the caller already passed the wearer. Should
    // several pieces match, the first in map order counts.
    return EquipDetail{.Key = worn[0].Key, .ID = worn[0].ID, .eRarity = worn[0].eRarity};
}

std::vector<EquipDetail> GetUnEquip(const AccountItems& items, EEquipType eEquipType) {
    return RarestFirst(PiecesInSlot(items, eEquipType, [](const std::string& wearer) { return wearer.empty(); }));
}

std::vector<EquipDetail> GetOtherSnakeEquip(const AccountItems& items, EEquipType eEquipType,
                                            const std::string& typeID) {
    // Without the test for an empty wearer, unworn pieces would pass as another hero's, because an
    // empty id also differs from typeID.
    return RarestFirst(PiecesInSlot(items, eEquipType,
                                    [&](const std::string& wearer) { return !wearer.empty() && wearer != typeID; }));
}

std::vector<EquipDetail> GetAllEquip(const AccountItems& items) {
    std::vector<EquipDetail> pieces;
    for (const auto& [key, piece] : items.Equipment)
        pieces.push_back({key, piece.ID, piece.EquipOnSnake, piece.Rarity});
    return pieces;
}

} // namespace AccountItemsExtension

namespace AccountSkinExtension {

bool HasSkin(const AccountSkin& skin, const std::string& skinID) {
    return std::ranges::count(skin.IDs, skinID) > 0;
}

bool IsAlreadyEquiped(const AccountSkin& skin, const std::string& ID) {
    return std::ranges::count(skin.AlreadyEquipedIDs, ID) > 0;
}

const SnakeData* GetHeroByTypeId(const AccountSkin& skin, const std::string& typeID) {
    const auto hero = std::ranges::find(skin.SnakeData, typeID, &SnakeData::TypeID);
    // The pointer leads into the skin's own vector, so do not keep it across a change to that
    // list.
    return hero == skin.SnakeData.end() ? nullptr : &*hero;
}

SnakeData* GetHeroByTypeId(AccountSkin& skin, const std::string& typeID) {
    // as_const selects the const overload; without it this function would call itself without end.
    // The cast merely removes the const added here, since the caller's skin is not const.
    return const_cast<SnakeData*>(GetHeroByTypeId(std::as_const(skin), typeID));
}

int GetHeroLvByTypeId(const AccountSkin& skin, const std::string& typeID) {
    const SnakeData* hero = GetHeroByTypeId(skin, typeID);
    // A hero that is not owned reads as level 1 with 0 experience, so callers can show it without
    // asking first.
    return hero ? hero->Lv : 1;
}

int GetHeroExpByTypeId(const AccountSkin& skin, const std::string& typeID) {
    const SnakeData* hero = GetHeroByTypeId(skin, typeID);
    return hero ? hero->Exp : 0;
}

const OrderedMap<std::string, std::string>& GetEquipByTypeID(const AccountSkin& skin, const std::string& typeID) {
    // The result is a reference into the hero's record, so there is no empty map to hand back for
    // a missing hero.
    if (const SnakeData* hero = GetHeroByTypeId(skin, typeID))
        return hero->EquipID;
    throw std::invalid_argument("the hero " + typeID + " is not owned");
}

bool HasTransformableFragment(const AccountSkin& skin) {
    // With fragments A: 0 and B: 2 and only skin A owned, the answer is false: A has no fragment
    // left and B is not owned.
    return std::ranges::any_of(skin.Fragments,
                               [&](const auto& entry) { return entry.second >= 1 && HasSkin(skin, entry.first); });
}

std::string ModelName(const AccountSkin& skin) {
    return UserServer::Table.Snake.GetByID(skin.EquipID).Model;
}

} // namespace AccountSkinExtension

namespace AccountMissionExtension {

int GetNowStep(const AccountMission& mission, int missionindex) {
    const Mission& entry = GetmissionByIndex(mission, missionindex);
    // The later flag is tested first because IsLv1Received normally stays set once step 2 is
    // claimed, and would otherwise hold the answer at 2.
    return entry.IsLv2Received ? 3 : entry.IsLv1Received ? 2 : 1;
}

int GetRewardByIndex(const AccountMission& mission, int missionindex) {
    const Mission& entry = GetmissionByIndex(mission, missionindex);
    // Must test the flags in the same order as GetNowStep, or the reward shown would belong to
    // another step.
    return entry.IsLv2Received ? entry.Lv3reward : entry.IsLv1Received ? entry.Lv2reward : entry.Lv1reward;
}

} // namespace AccountMissionExtension

namespace AccountLoginExtension {
namespace {

// Field by field: for a claim ahead of the clock this is not the calendar's order.
bool IsBeforeToday(DateTime claim, DateTime now) {
    // A claim on 31 January is before 1 February by its month, although 31 is greater than 1. A
    // claim on the same date fails all three tests.
    return claim.Year() < now.Year() || claim.Month() < now.Month() || claim.Day() < now.Day();
}

template <class State>
State StateWithinHours(DateTime claim, int firstHour, int lastHour) {
    const DateTime now = DateTime::Now();
    // Tested before the hours, so a reward already claimed today reads as Received even when its
    // window has closed.
    if (!IsBeforeToday(claim.ToLocalTime(), now))
        return State::Received;
    // Whole hours are compared, so 20 to 22 is open from 20:00 until 22:59. firstHour must not
    // exceed lastHour: a window across midnight, such as 22 to 2, would never open.
    return now.Hour() < firstHour || now.Hour() > lastHour ? State::NotActiveTime : State::CanClaim;
}

} // namespace

DateTime DailyRewardClock() {
    // At 17:00 UTC this reads 01:00 on the next day. Dropping the zone marks the result as a plain
    // reading that must not be converted again.
    return DateTime::UtcNow().AddHours(8).WithKind(DateTime::Zone::None);
}

bool HasDailyReward(const AccountLogin& login) {
    // The claim time is not converted, as it is already a reading of the same UTC+8 clock.
    return IsBeforeToday(login.ClaimDailyRewardTime, DailyRewardClock());
}

EHasNightReward HasNightReward(const AccountLogin& login) {
    return StateWithinHours<EHasNightReward>(login.ClaimNightRewardTime, login.NightStartHour, login.NightEndHour);
}

EHasReward HasActivityDiamondReward(const AccountLogin& login, const TableSet& tables) {
    const ActivityRewardTable& table = tables.ActivityReward;
    // The day is checked first, so outside the activity NotActiveDay wins even over a claim made
    // today.
    if (!table.IsInActivityDay())
        return EHasReward::NotActiveDay;
    return StateWithinHours<EHasReward>(login.ClaimActivityRewardTime, table.BeginHour(), table.EndHour());
}

EHasReward HasActivityPropReward(const AccountLogin& login, const TableSet& tables) {
    if (!tables.ActivityReward.IsInActivityDay())
        return EHasReward::NotActiveDay;
    // Hours 0 to 23 cover the whole day, so NotActiveTime cannot result and only the claim's date
    // decides.
    return StateWithinHours<EHasReward>(login.ClaimActivityPropRewardTime, 0, 23);
}

bool HasNewYearReward(const AccountLogin& login, const TableSet& tables) {
    const DateTime now = DateTime::UtcNow();
    return tables.Const.NewYearStart() <= now && now <= tables.Const.NewYearEnd() &&
           IsBeforeToday(login.ClaimNewYearRewardTime.ToLocalTime(), now);
}

} // namespace AccountLoginExtension

bool AccountExtension::HasAssetReward(const Account& account) {
    const AssetRewardTable& table = UserServer::Table.AssetReward;
    const bool startsAnew = DateTime::Now() >= account.Login.AssetRewardIDResetTime;
    const int step = startsAnew ? 1 : account.Login.ClaimAssetRewardID + 1;
    // After the last step there is no next row, and HasByID stops the test before GetByID asks for
    // it. A fresh start skips that check and so relies on the table having a row 1.
    return (startsAnew || table.HasByID(step)) && account.Info.Diamond_BigInt >= table.GetByID(step).Requirements;
}

} // namespace Vyperon
