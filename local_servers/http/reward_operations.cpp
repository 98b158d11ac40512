// Timed rewards, missions, promotion codes and refunds. The server's own time zone stands in for the player's.
#include "local_servers/http/user_service.h"
#include "userserver/account/account_rules.h"
#include "userserver/commands/reward_commands.h"

namespace Vyperon::LocalServers {
namespace {

using namespace AccountLoginExtension;

// Serves the commands that claim rewards, each through its own overload of Serve. A handler takes
// the caller's account from the call, checks with Require that the claim is due, marks it as
// claimed in the account and adds the grant. It then copies into the result what the client has to
// show. The handlers go on to use what Require has tested, so they depend on a failed Require not
// returning. The shared helpers turn a table row into item counts and pay it into the account.
constexpr int kNewYearDiamonds = 888;
// What the settings' gift code grants, once an account.
constexpr const char* kPromotionSkin = "S006";

// A template, so that it takes any state type that has Received and CanClaim. Received is tested
// first to get its own error code; whatever else is not CanClaim counts as the wrong time.
template <class State>
void RequireClaimable(State state) {
    Require(state != State::Received, ECode::InputError_AlreadyReceivedDailyReward, "Already claimed today");
    Require(state == State::CanClaim, ECode::NotActivityTime, "Not the time for this reward");
}

// Folds the row's three item slots into one map. A slot without an id or with a count of zero or
// less is left out, and an id that stands in two slots adds up: 2 and 3 of the same item give 5.
Counts ItemsOf(const RewardRow& row) {
    Counts items;
    for (const auto& [id, count] :
         {std::pair{row.ItemID1, row.ItemNum1}, {row.ItemID2, row.ItemNum2}, {row.ItemID3, row.ItemNum3}})
        if (!id.empty() && count > 0)
            items[id] += count;
    return items;
}

void GrantAll(const Call& call, StoredAccount& me, const Counts& items) {
    for (const auto& [id, count] : items)
        GrantItems(me, call.tables, id, count);
}

// Shared by the daily and the night reward. The copies into the result come after the grants, so
// that the client sees the new balances; the claim times are not among them, so the callers set
// those themselves.
template <class Result>
void GrantDay(const Call& call, StoredAccount& me, const RewardRow& row, Result& result) {
    me.Info.Diamond_BigInt += row.Diamond;
    me.Info.Gold += row.Gold;
    me.Info.TreasurePoint += row.TreasureNum;
    GrantAll(call, me, ItemsOf(row));
    result.RewardType = ERewardType::Diamond;
    result.Info = me.Info;
    result.Items = me.Items;
}

void Serve(const Call& call, const ClaimDailyReward&, ClaimDailyReward::Result& result) {
    StoredAccount& me = call.Me();
    AccountLogin& login = me.Login;
    Require(HasDailyReward(login), ECode::InputError_AlreadyReceivedDailyReward, "Already claimed today");
    const DailyRewardTable& days = call.tables.DailyReward;
    // MonthRewardDay is the last day that was paid, so the next row is one further, and past the
    // table's last row the count starts again. With rows 1 to 30, day 29 leads to 30 and day 30 to
    // 1.
    result.MonthRewardDay = login.MonthRewardDay =
        days.HasByDay(login.MonthRewardDay + 1) ? login.MonthRewardDay + 1 : 1;
    // Stamped with DailyRewardClock, where the other claims here use UtcNow.
    result.ClaimDailyRewardTime = login.ClaimDailyRewardTime = DailyRewardClock();
    GrantDay(call, me, days.GetByDay(login.MonthRewardDay), result);
}

void Serve(const Call& call, const ClaimNightReward&, ClaimNightReward::Result& result) {
    StoredAccount& me = call.Me();
    RequireClaimable(HasNightReward(me.Login));
    // The row follows the calendar and not the number of claims: on the 14th it is row 14,
    // whatever was claimed before. The day is local, while the claim time below is UTC.
    result.RewardDay = DateTime::Now().Day();
    result.ClaimNightRewardTime = me.Login.ClaimNightRewardTime = DateTime::UtcNow();
    GrantDay(call, me, call.tables.NightReward.GetByDay(result.RewardDay), result);
}

void Serve(const Call& call, const ClaimBuffReward& input, ClaimBuffReward::Result& result) {
    StoredAccount& me = call.Me();
    const DateTime now = DateTime::UtcNow();
    // Points into the account, so the new time set below is stored there; null when the buff is
    // not held.
    Buff* buff = me.Items.Buff.Find(input.BuffID);
    Require(buff, ECode::InputError_WrongBuffID, "The buff is not held");
    Require(now <= buff->EndTime, ECode::InputError_BuffOverTime, "The buff has ended");
    Require(now >= buff->NextCanGetTime, ECode::InputError_NotYetTime, "Already claimed today");
    // A full day from this claim, not from midnight: claimed at 15:00, the buff pays again from
    // 15:00 the next day.
    buff->NextCanGetTime = now.AddDays(1);
    // Assigns from right to left: the result gets the buff's effect, then the same amount is added
    // to the balance.
    me.Info.Diamond_BigInt += result.Diamond = buff->Effect;
    result.Buff = me.Items.Buff;
}

void Serve(const Call& call, const ClaimActivityReward&, ClaimActivityReward::Result& result) {
    StoredAccount& me = call.Me();
    RequireClaimable(HasActivityDiamondReward(me.Login, call.tables));
    // Today's row pays its diamonds here and its items through ClaimActivityPropReward. Each has a
    // claim time of its own, so taking one leaves the other open.
    result.ClaimActivityRewardTime = me.Login.ClaimActivityRewardTime = DateTime::UtcNow();
    me.Info.Diamond_BigInt += result.Diamond = call.tables.ActivityReward.GetToday().Diamond;
}

void Serve(const Call& call, const ClaimActivityPropReward&, ClaimActivityPropReward::Result& result) {
    StoredAccount& me = call.Me();
    RequireClaimable(HasActivityPropReward(me.Login, call.tables));
    result.ClaimActivityPropRewardTime = me.Login.ClaimActivityPropRewardTime = DateTime::UtcNow();
    GrantAll(call, me, result.IDNums = ItemsOf(call.tables.ActivityReward.GetToday()));
}

// The client's rule compares a local date with a UTC one; west of Greenwich that alone would pay again and again.
void Serve(const Call& call, const ClaimNewYearReward&, ClaimNewYearReward::Result& result) {
    StoredAccount& me = call.Me();
    const DateTime now = DateTime::UtcNow();
    // now.Date() is the start of the current UTC day. A claim made at 09:00 today is not before
    // 00:00 today, so a second one is refused until the date changes.
    Require(HasNewYearReward(me.Login, call.tables) && me.Login.ClaimNewYearRewardTime < now.Date(),
            ECode::NotActivityTime, "Not the time for this reward");
    me.Login.ClaimNewYearRewardTime = now;
    me.Info.Diamond_BigInt += kNewYearDiamonds;
    result.Login = me.Login;
    result.Info = me.Info;
}

void Serve(const Call& call, const GetDailyMissionReward& input, GetDailyMissionReward::Result& result) {
    StoredAccount& me = call.Me();
    std::vector<Mission>& missions = me.DailyMission.DailyMissionList;
    // The index comes from the client, so both ends are checked before it is used; std::ssize
    // keeps the comparison signed.
    Require(input.MissionIndex >= 0 && input.MissionIndex < std::ssize(missions), ECode::InputError, "No such mission");
    Mission& mission = missions[input.MissionIndex];
    Require(!mission.IsLv3Received, ECode::InputError_AlreadyReceivedDailyBonus, "Already claimed");
    Require(mission.nowvalue >= mission.targetvalue, ECode::InputError_NotReachGoal, "The goal is not reached");

    // Read before the flags below change, so that it is the step now being paid. One claim pays
    // one step.
    const int step = AccountMissionExtension::GetNowStep(me.DailyMission, input.MissionIndex);
    me.Info.Diamond_BigInt += result.Reward = mission.reward;
    ++me.DailyMission.totalvalue;
    mission.IsLv1Received = true;
    // Step 1 sets only the first flag, step 2 the first two, and step 3 sets all of them and
    // reports the mission as done.
    mission.IsLv2Received = step >= 2;
    result.AllReceive = mission.IsReceived = mission.IsLv3Received = step == 3;
    // Comes after the payment, which needs the reward of the step just reached. Step 1 leads to 2,
    // and both 2 and 3 lead to 3.
    AimAtStep(mission, std::min(step + 1, 3));
    result.Diamond_BigInt = me.Info.Diamond_BigInt;
    result.Mission = MissionsAsShown(me.DailyMission);
}

void Serve(const Call& call, const TGSReward& input, TGSReward::Result& result) {
    StoredAccount& me = call.Me();
    const std::string& code = call.settings.PromotionCode;
    // With no code in the settings, every request is refused, even one that sends an empty code.
    Require(!code.empty() && EqualsIgnoringCase(code, Trim(input.GameSN)), ECode::InputError, "No such code");
    // Stores the settings' spelling rather than the typed one, so the same code in other letter
    // case is still found as redeemed. The insertion is both the test and the record.
    Require(me.RedeemedCodes.emplace(code).second, ECode::InputError_DuplicateUsing, "Already redeemed");
    result.SnakeData = GrantSkin(me, call.tables, result.ID = kPromotionSkin);
}

// Only what the server recorded counts, not the room or the price that the client names. A match that runs has the
// fee at stake: it comes back once the player's link is lost or the match has stalled.
void Serve(const Call& call, const GetCompensate&, Response&) {
    StoredAccount& me = call.Me();
    Require(me.Fee.has_value(), ECode::InputError_EntranceFee, "No fee is open");
    // Two refusals share one error code: above, no fee is recorded; here, the fee is still held by
    // a match.
    Require(RefundFreeFee(me, call.stakes), ECode::InputError_EntranceFee, "The match is still running");
}

} // namespace

// The command type given to Add selects the overload of Serve, so a new command needs both an
// overload above and a line here.
void AddRewardOperations(UserService& service) {
    service.Add<ClaimDailyReward>(Serve);
    service.Add<ClaimNightReward>(Serve);
    service.Add<ClaimBuffReward>(Serve);
    service.Add<ClaimActivityReward>(Serve);
    service.Add<ClaimActivityPropReward>(Serve);
    service.Add<ClaimNewYearReward>(Serve);
    service.Add<GetDailyMissionReward>(Serve);
    service.Add<TGSReward>(Serve);
    service.Add<GetCompensate>(Serve);
}

} // namespace Vyperon::LocalServers
