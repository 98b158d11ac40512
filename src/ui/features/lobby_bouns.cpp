/*
 * Fills the rows of timed rewards from the account and the tables, and claims them. Opening the
 * window builds a row for each reward type; a press goes through kClaims to that type's claim
 * function, which returns either the prizes won or nothing. After a success the row is filled
 * again from the changed account, the common scene's popup shows the prizes, and the lobby's badge
 * and buffs are updated. A refusal is reported inside the claim function, so ReceiveReward then
 * just stops and leaves the row alone.
 */
#include "ui/features/lobby_bouns.h"

#include "ui/features/item_look.h"
#include "ui/framework/scene_managers.h"
#include "ui/framework/ui_const.h"
#include "ui/framework/windows/common_reward.h"
#include "ui/lobby/lobby_common_self.h"
#include "ui/lobby/lobby_self.h"
#include "userserver/account/account_rules.h"
#include "userserver/commands/reward_commands.h"
#include "userserver/session/run_command.h"

namespace Vyperon {

namespace {

using namespace AccountLoginExtension;
using EReceiveType = CommonTheme::EReceiveType;

struct Prize {
    std::string name, icon, amount;
};
// What a claim won; nothing when it failed.
using Prizes = std::optional<std::vector<Prize>>;

ItemLook LookOf(const std::string& id) {
    return FindItemLook(id).value_or(ItemLook());
}

// A template because the night reward and the activity rewards answer with enums of their own,
// which share the names CanClaim and Received. What is neither, such as NotActiveDay, becomes
// NotThisTime.
template <class Answer>
EReceiveType StatusOf(Answer answer) {
    return answer == Answer::CanClaim   ? EReceiveType::UnReceive
           : answer == Answer::Received ? EReceiveType::Received
                                        : EReceiveType::NotThisTime;
}

// Null while the account does not hold the pass's buff, so test it before reading from it.
const Buff* TicketBuff() {
    return Account::Current().Items.Buff.Find(ImageConst::TicketBuffID);
}

std::string Times(const BigInt& amount) {
    return "x" + CommonTheme::DigitalComma(amount);
}

Prize Diamonds(const BigInt& amount) {
    return {GetText("Common_Reward_001"), ImageConst::DiamondIcon, Times(amount)};
}

// One amount serves both currencies: a row with Diamond 50 gives 50 diamonds, 50 rubies, or 50 of
// each for DiamondAndRuby.
std::vector<Prize> PrizesOfDay(const RewardTable& table, int day, ERewardType type) {
    const BigInt amount = table.GetByDay(day).Diamond;
    const Prize rubies{GetText("Common_Reward_002"), "UA06206", Times(amount)};
    if (type == ERewardType::DiamondAndRuby)
        return {Diamonds(amount), rubies};
    return {type == ERewardType::Diamond ? Diamonds(amount) : type == ERewardType::Ruby ? rubies : Prize()};
}

// The result is only read once the command is over, so that the account is written whatever the tables lack.
template <class Claim>
std::optional<typename Claim::Result> Send(const Claim& claim, const FailAction& fail) {
    // The callback fills this local by reference, so Send works only while RunCurrencyCommand
    // calls back before it returns. A failure leaves it empty, which the claim functions pass on
    // as no prizes.
    std::optional<typename Claim::Result> received;
    RunCurrencyCommand(
        claim, [&](const typename Claim::Result& result) { received = result; }, fail);
    return received;
}

void ShowRefusal(ECode code, const std::string& message) {
    Log::Info("Fail:{0},Message:{1}", EnumName(code), message);
    CommonTheme::ConfirmWindow(message);
}

Prizes ClaimDaily() {
    const auto result = Send(ClaimDailyReward(), [](ECode, const std::string& message) {
        Log::Error("ClaimDailyReward.Request.error: {}", message);
        // Two refusals are known by their exact English text and get a text of their own from
        // GetText; other messages are shown as they come. If the command's wording changes, these
        // comparisons must change with it.
        if (message == "Can't claim daily reward, wait for next day.")
            CommonTheme::ConfirmWindow(GetText("Lobby_Bouns_017"));
        else if (message == "Don't has any reward in this month, wait for next month.")
            CommonTheme::ConfirmWindow(GetText("Lobby_Bouns_018"));
        else
            CommonTheme::ConfirmWindow(message);
    });
    return result ? PrizesOfDay(UserServer::Table.DailyReward, result->MonthRewardDay, result->RewardType) : Prizes();
}

Prizes ClaimNight() {
    const auto result = Send(ClaimNightReward(), [](ECode, const std::string& message) {
        CommonTheme::ConfirmWindow(message);
        Log::Error("ClaimNightReward.Request.error: {}", message);
    });
    return result ? PrizesOfDay(UserServer::Table.NightReward, result->RewardDay, result->RewardType) : Prizes();
}

Prizes ClaimTicket() {
    ClaimBuffReward claim;
    claim.BuffID = ImageConst::TicketBuffID;
    // Both checks end the claim before a command is sent. They only write to the log, and the
    // empty result keeps ReceiveReward from opening the popup.
    if (!UserServer::Table.Buff.HasByID(claim.BuffID)) {
        Log::Info("UnExists Buff ID({}).", claim.BuffID);
        return {};
    }
    if (!TicketBuff()) {
        Log::Info("You Don't Have Buff ID ({})", claim.BuffID);
        return {};
    }
    const auto result = Send(claim, [](ECode code, const std::string& message) {
        ShowRefusal(code, fmt::format("ClaimBuffReward.Result=>false=> Code: {} Msg: {}", EnumName(code), message));
    });
    return result ? std::vector{Diamonds(result->Diamond)} : Prizes();
}

Prizes ClaimActivity() {
    const auto result = Send(ClaimActivityReward(), ShowRefusal);
    return result ? std::vector{Diamonds(result->Diamond)} : Prizes();
}

Prizes ClaimActivityItems() {
    const auto result = Send(ClaimActivityPropReward(), ShowRefusal);
    if (!result)
        return {};
    std::vector<Prize> prizes;
    for (const auto& [id, count] : result->IDNums) {
        const ItemLook look = LookOf(id);
        prizes.push_back({look.name, look.icon, Times(count)});
    }
    return prizes;
}

// By Lobby_Bouns::ERewardType.
constexpr std::array kClaims{ClaimDaily, ClaimNight, ClaimTicket, ClaimActivity, ClaimActivityItems};

} // namespace

// Runs when the window opens and again after a claim, on the same row. It leaves the row's
// commands alone, so those bound in CreateAllReward survive the refill.
void Lobby_Bouns_Reward_Context::Init(ERewardType type) {
    const AccountLogin& login = Account::Current().Login;
    Type = type;
    // Only the two activity rows can be off. The early return then skips GetToday and leaves the
    // other fields as they were.
    CanUse = !(type == ERewardType::Activity && HasActivityDiamondReward(login) == EHasReward::NotActiveDay) &&
             !(type == ERewardType::Activity2 && HasActivityPropReward(login) == EHasReward::NotActiveDay);
    if (!CanUse)
        return;

    switch (type) {
    case ERewardType::Daily: {
        Diamond = "100";
        ReceiveStatus = HasDailyReward(login) ? EReceiveType::UnReceive : EReceiveType::Received;
        // The day that the next claim pays, or that the last one paid.
        const DailyRewardTable& days = UserServer::Table.DailyReward;
        // With MonthRewardDay 4, an open claim shows day 5 and a closed one day 4. A day that has
        // no row in the table shows day 1.
        const int day = login.MonthRewardDay + (ReceiveStatus == EReceiveType::UnReceive ? 1 : 0);
        return ShowItems(days.GetByDay(days.HasByDay(day) ? day : 1));
    }
    case ERewardType::Night:
        Diamond = "200";
        // The end hour is written to its last minute: 20 and 22 read 20:00~22:59. The activity row
        // below ends on the hour, so 12 and 14 read 12:00~14:00.
        TimeInfo = fmt::format("{}:00~{}:59", login.NightStartHour, login.NightEndHour);
        ReceiveStatus = StatusOf(HasNightReward(login));
        return;
    case ERewardType::Ticket:
        return InitTicket();
    case ERewardType::Activity: {
        const ActivityRewardRow today = UserServer::Table.ActivityReward.GetToday();
        Diamond = today.Diamond.ToString();
        TimeInfo = fmt::format("{}{}:00~{}:00{}", GetText("Lobby_Bouns_024"), today.BeginHour, today.EndHour,
                               GetText("Lobby_Bouns_025"));
        ReceiveStatus = StatusOf(HasActivityDiamondReward(login));
        return;
    }
    case ERewardType::Activity2:
        ReceiveStatus = StatusOf(HasActivityPropReward(login));
        return ShowItems(UserServer::Table.ActivityReward.GetToday());
    }
}

void Lobby_Bouns_Reward_Context::InitTicket() {
    const Buff* buff = TicketBuff();
    if (buff)
        Diamond = std::to_string(buff->Effect);
    // A missing buff makes the status CantReceive, and that picks the first text below, so *buff
    // is only read when there is one.
    ReceiveStatus = buff ? CommonTheme::GetBuffReceiveStatus(*buff) : EReceiveType::CantReceive;
    Info = ReceiveStatus == EReceiveType::CantReceive
               ? GetText("Lobby_Bouns_007")
               : fmt::format("{}({} <color=#E7B252>{}</color> )", GetText("Lobby_Bouns_019"),
                             GetText("Lobby_Bouns_020"), CommonTheme::GetBuffRemainingDay(*buff));
}

void Lobby_Bouns_Reward_Context::ShowItems(const RewardRow& reward) {
    // Init can run again on a filled row; without this the old cells would stay beside the new
    // ones.
    ItemReward.Clear();
    for (const auto& [id, count] :
         {std::pair(reward.ItemID1, reward.ItemNum1), std::pair(reward.ItemID2, reward.ItemNum2),
          std::pair(reward.ItemID3, reward.ItemNum3)}) {
        // A reward with only its first and third items set makes two cells, with no gap between
        // them.
        if (id.empty())
            continue;
        const ItemLook look = LookOf(id);
        Lobby_Bouns_Reward_Reward_Context& cell = ItemReward.Add();
        cell.ID = id;
        cell.Icon = look.icon;
        cell.BG = look.frame;
        cell.NumInfo = fmt::format("x{}", count);
    }
}

Lobby_Bouns::Lobby_Bouns() : FrontDialog(UITheme_EWindow::Lobby_Bouns) {
    AddCommand("ReceiveReward", this, &Lobby_Bouns::ReceiveReward);
}

void Lobby_Bouns::OpenInit() {
    CreateAllReward();
    Model().Lobby_Self().UpdateBounsInfo();
}

void Lobby_Bouns::CreateAllReward() {
    // Rows are counted by kClaims but indexed by ERewardType, so a new type needs a claim at its
    // own place in that array, or its row would lie past the end.
    ItemReward.Resize(std::ssize(kClaims));
    for (const ERewardType type : EnumValues<ERewardType>()) {
        Lobby_Bouns_Reward_Context& row = ItemReward[static_cast<int>(type)];
        row.Init(type);
        row.ReceiveReward = [this, type] { ReceiveReward(type); };
        row.BuyTicket = [this] { BuyTicket(); };
    }
}

bool Lobby_Bouns::GetIsHaveBouns() {
    const AccountLogin& login = Account::Current().Login;
    if (HasDailyReward(login) || HasNightReward(login) == EHasNightReward::CanClaim)
        return true;
    if (const Buff* buff = TicketBuff())
        return CommonTheme::GetBuffReceiveStatus(*buff) == EReceiveType::UnReceive;
    return HasActivityDiamondReward(login) == EHasReward::CanClaim ||
           HasActivityPropReward(login) == EHasReward::CanClaim;
}

void Lobby_Bouns::ReceiveReward(ERewardType type) {
    // As an unsigned number a negative type becomes huge, so one comparison turns away both ends
    // of the range.
    const auto index = static_cast<std::size_t>(type);
    if (!IsOpen || index >= kClaims.size())
        return;
    const Prizes prizes = kClaims[index]();
    if (!prizes)
        return;
    // Has to follow the claim, so that the row shows the account as the claim left it.
    ItemReward[static_cast<int>(index)].Init(type);

    Common_Reward& popup = UIWorld::UITheme_CommonScene()->Common_Reward();
    popup.ItemReward.Clear();
    for (const Prize& prize : *prizes)
        popup.AddReward(prize.name, prize.icon, prize.amount);
    popup.Open();
    Model().Lobby_Self().UpdateBounsInfo();
    Model().LobbyCommon_Self().UpdateAllBuff();
}

void Lobby_Bouns::BuyTicket() {
    if (!IsOpen)
        return;
    Close();
    CommonTheme::OpenPropShop();
}

} // namespace Vyperon
