#include "local_servers/accounts/account_upkeep.h"

#include "engine/math/random.h"
#include "userserver/account/account_rules.h"

namespace Vyperon::LocalServers {
namespace {

struct MissionPlan {
    EDailyMissionType type;
    int goals[3];
};
// In the order of their types.
constexpr MissionPlan kMissions[] = {{EDailyMissionType::PlayNormal, {1, 3, 5}},
                                     {EDailyMissionType::EatSmall, {100, 300, 600}},
                                     {EDailyMissionType::EatBig, {20, 60, 120}},
                                     {EDailyMissionType::CollectDiamond, {100, 500, 2000}}};

constexpr int kStartDiamonds = 5000;
constexpr int kStartRubies = 200;
constexpr int kStartGold = 500;
constexpr int kMissionResetHourUtc = 12;

// Days turn at the daily reward's midnight.
DateTime InUtc(DateTime dayClockReading) {
    return dayClockReading.AddHours(-8).WithKind(DateTime::Zone::Utc);
}

// The first days of the periods that hold today: the day, its week from Monday and its month.
struct PeriodStarts {
    DateTime day, week, month;
};
PeriodStarts StartsOfToday() {
    const DateTime today = AccountLoginExtension::DailyRewardClock().Date();
    return {today, today.AddDays(-((today.DayOfWeek() + 6) % 7)), today.AddDays(1 - today.Day())};
}

void StartPeriodIfDue(TotalRank& scores, DateTime& resetTime, DateTime nextReset) {
    if (DateTime::UtcNow() < resetTime)
        return;
    scores = {};
    resetTime = InUtc(nextReset);
}

Equips PieceOf(const EquipRow& row) {
    return {.HP = row.HP,
            .ID = row.ID,
            .Type = row.Type,
            .Rarity = row.Rarity,
            .Attack = row.Attack,
            .Defense = row.Defense,
            .LengthRank = row.LengthRank,
            .SpeedRank = row.SpeedRank,
            .AgilityRank = row.AgilityRank,
            .AppetiteRank = row.AppetiteRank,
            .InitialLength = row.InitialLength,
            .MaxLength = row.MaxLength,
            .BaseSpeed = row.BaseSpeed,
            .MaxSpeed = row.MaxSpeed,
            .Acceleration = row.Acceleration,
            .Steering = row.Steering,
            .AbsorbRange = row.AbsorbRange,
            .GrowthRatio = row.GrowthRatio,
            .CooldownReduction = row.CooldownRank,
            .Skill = row.Skill};
}

void Wear(Account& account, const TableSet& tables, const std::string& skinId) {
    GrantSkin(account, tables, skinId);
    account.Info.Icon = account.Snake.Skin.EquipID = skinId;
    account.Snake.Skin.AlreadyEquipedIDs.push_back(skinId);
}

} // namespace

void SpendDiamonds(Account& account, const BigInt& amount) {
    Require(account.Info.Diamond_BigInt >= amount, ECode::InputError_LackDiamond, "Not enough diamonds");
    account.Info.Diamond_BigInt -= amount;
}

void SpendRubies(Account& account, int amount) {
    Require(account.Info.Ruby >= amount, ECode::InputError_LackRuby, "Not enough rubies");
    account.Info.Ruby -= amount;
}

void SpendItems(Account& account, const std::string& itemId, int count) {
    Require(account.Items.IDNums.ValueOr(itemId) >= count, ECode::InputError_DontHaveItem, "The item is not held");
    account.Items.IDNums[itemId] -= count;
}

std::string ChargeFee(StoredAccount& account, ERoomType roomType, int price) {
    roomType == ERoomType::Lumora ? SpendRubies(account, price) : SpendDiamonds(account, price);
    account.Fee = OpenFee{Random::SecureHex(16), roomType, price};
    return account.Fee->ID;
}

bool CloseFee(StoredAccount& account, std::string feeId) {
    const bool isOpen = account.Fee && account.Fee->ID == feeId;
    if (isOpen)
        account.Fee.reset();
    return isOpen;
}

bool RefundFee(StoredAccount& account, std::string feeId) {
    const std::optional<OpenFee> fee = account.Fee;
    if (!CloseFee(account, std::move(feeId)))
        return false;
    if (fee->RoomType == ERoomType::Lumora)
        account.Info.Ruby += fee->Price;
    else
        account.Info.Diamond_BigInt += fee->Price;
    return true;
}

bool RefundFreeFee(StoredAccount& account, const Stakes& stakes) {
    return account.Fee && !stakes.IsHeld(account.Fee->ID) && RefundFee(account, account.Fee->ID);
}

void GrantItems(StoredAccount& account, const TableSet& tables, const std::string& id, int count) {
    if (tables.Equip.HasByID(id)) {
        for (int i = 0; i < count; ++i)
            account.Items.Equipment[std::to_string(account.NextEquipKey++)] = PieceOf(tables.Equip.GetByID(id));
    } else if (!id.empty() && count > 0) {
        account.Items.IDNums[id] += count;
    }
}

SnakeData& GrantSkin(Account& account, const TableSet& tables, const std::string& skinId) {
    const SnakeRow row = tables.Snake.GetByID(skinId);
    AccountSkin& skins = account.Snake.Skin;
    if (!AccountSkinExtension::HasSkin(skins, skinId))
        skins.IDs.push_back(skinId);
    if (SnakeData* hero = AccountSkinExtension::GetHeroByTypeId(skins, row.Type))
        return *hero;

    SnakeData hero{.TypeID = row.Type,
                   .DefaultSkinID = skinId,
                   .Lv = 1,
                   .NextLevelExp = tables.Lv.GetByID(1).Exp,
                   .LengthRank = Math::RoundToInt(row.LengthRank),
                   .SpeedRank = Math::RoundToInt(row.SpeedRank),
                   .AgilityRank = Math::RoundToInt(row.AgilityRank),
                   .AppetiteRank = Math::RoundToInt(row.AppetiteRank)};
    for (const int skill : row.Skills())
        hero.Skill[fmt::format("Skill{}", hero.Skill.size() + 1)] = std::to_string(skill);
    return skins.SnakeData.emplace_back(std::move(hero));
}

void UnlockEarnedSkins(Account& account, const TableSet& tables) {
    using enum SnakeRow::EUnlockType;
    for (const SnakeRow& row : tables.Snake.GetAllRows()) {
        const Counts* counts = row.UnlockType == UnlockByPlayNumber   ? &account.Snake.SkinPlayNums
                               : row.UnlockType == UnlockByKillNumber ? &account.Snake.SkinKillNums
                                                                      : nullptr;
        if (counts && counts->ValueOr(row.Type) >= std::max(1, row.UnlockValue))
            GrantSkin(account, tables, row.ID);
    }
}

void AimAtStep(Mission& mission, int step) {
    mission.targetvalue = kMissions[static_cast<int>(mission.DailyMissiontype)].goals[step - 1];
    mission.reward = step == 1 ? mission.Lv1reward : step == 2 ? mission.Lv2reward : mission.Lv3reward;
}

AccountMission MissionsAsShown(AccountMission missions) {
    for (Mission& mission : missions.DailyMissionList)
        mission.nowvalue = std::min(mission.nowvalue, mission.targetvalue);
    return missions;
}

namespace {

// The missions turn at noon in UTC, as the client counts down to.
DateTime NextMissionReset() {
    const DateTime now = DateTime::UtcNow();
    const DateTime noon = now.Date().AddHours(kMissionResetHourUtc);
    return noon > now ? noon : noon.AddDays(1);
}

} // namespace

void RollOver(Account& account) {
    const DateTime today = AccountLoginExtension::DailyRewardClock().Date();
    if (DateTime::UtcNow() >= account.DailyMission.targettime) {
        account.DailyMission = {.targettime = NextMissionReset()};
        for (const MissionPlan& plan : kMissions) {
            Mission mission{.DailyMissiontype = plan.type, .Lv1reward = 50, .Lv2reward = 100, .Lv3reward = 200};
            AimAtStep(mission, 1);
            account.DailyMission.DailyMissionList.push_back(mission);
        }
        account.Statistics.Daily.emplace();
    }

    AccountLeaderBoard& board = account.LeaderBoard;
    if (DateTime::UtcNow() >= board.WeeklyRanks.WeeklyResetTime)
        account.Statistics.Week.emplace();
    const PeriodStarts starts = StartsOfToday();
    StartPeriodIfDue(board.DailyRank, board.DailyRank.DailyResetTime, today.AddDays(1));
    StartPeriodIfDue(board.WeeklyRanks, board.WeeklyRanks.WeeklyResetTime, starts.week.AddDays(7));
    StartPeriodIfDue(board.MonthlyRanks, board.MonthlyRanks.MonthlyResetTime,
                     starts.month.AddDays(DateTime::DaysInMonth(today.Year(), today.Month())));
}

void AdvanceMission(Account& account, EDailyMissionType type, int amount) {
    RollOver(account);
    for (Mission& mission : account.DailyMission.DailyMissionList)
        if (mission.DailyMissiontype == type)
            mission.nowvalue = std::min(mission.nowvalue + amount, kMissions[static_cast<int>(type)].goals[2]);
}

void AddScores(Account& account, const TotalRank& gains, std::optional<DateTime> earned) {
    RollOver(account);
    AccountLeaderBoard& board = account.LeaderBoard;
    const PeriodStarts starts = StartsOfToday();
    std::vector<TotalRank*> periods{&board.TotalRank};
    for (const auto& [scores, start] : {std::pair<TotalRank*, DateTime>(&board.MonthlyRanks, starts.month),
                                        {&board.WeeklyRanks, starts.week},
                                        {&board.DailyRank, starts.day}})
        if (!earned || *earned >= InUtc(start))
            periods.push_back(scores);
    for (TotalRank* scores : periods) {
        scores->Diamond_BigInt += gains.Diamond_BigInt;
        scores->Ruby += gains.Ruby;
        scores->EventScore += gains.EventScore;
        scores->SumKillNums += gains.SumKillNums;
        scores->SurvivalTime += gains.SurvivalTime;
    }
}

StoredAccount& CreatePlayer(Transaction& transaction, const TableSet& tables) {
    StoredAccount& account = transaction.Create();
    std::string name;
    do
        name = fmt::format("Snake{}", Random::Range(10'000, 100'000));
    while (transaction.Find(Transaction::Key::Name, name));

    account.Info = {.Name = name,
                    .ChangeNameTicket = 1,
                    .Ruby = kStartRubies,
                    .Diamond_BigInt = kStartDiamonds,
                    .Gold = kStartGold};
    account.Version = 1;
    account.Login.CreatedTime = DateTime::UtcNow();
    account.Login.NightStartHour = tables.Const.NightRewardTimeStartHour();
    account.Login.NightEndHour = tables.Const.NightRewardTimeEndHour();
    account.Statistics.Lifetime.emplace();
    Wear(account, tables, tables.Const.GetFirstSnakeId(ConstTable::EFirstSnake::One));
    for (const EquipRow& row : tables.Equip.GetAllActiveEquip())
        if (row.Rarity == ERarity::Level_1)
            GrantItems(account, tables, row.ID, 1);
    // Revive tickets come from the rewards, a revive's worth at a time.
    for (const char* prop : {"E0001", "E0003", "E0019", "E0033"})
        GrantItems(account, tables, prop, 2);
    RollOver(account);
    return account;
}

void SeedPlayers(Transaction& transaction, const TableSet& tables) {
    if (!transaction.All().empty())
        return;
    constexpr int kMostHeroes = 5, kMostLevel = 12, kMostRecords = 6, kDaysOfRecords = 60, kDaysOfEarlierPlay = 365;
    const std::vector<std::string> heroes = tables.Snake.GetAllActiveHero();
    std::vector<StoredAccount*> seeded;
    for (const char* name :
         {"Noodle",     "Sir Hiss", "Mango",        "Zigzag",  "Pretzel", "小青",        "Twister",  "Boa Vista",
          "珍珠奶茶",   "Slinky",   "Comet",        "Wiggles", "Pickle",  "Lady Scales", "蛇蛇大王", "Marble",
          "Sprinkles",  "Dumpling", "Captain Coil", "阿龍",    "Biscuit", "Jellybean",   "Ziggy",    "小綠",
          "Tofu",       "Whisker",  "Pudding",      "Rattle",  "Nimbus",  "Hissy Fit",   "麻糬",     "Pepper",
          "Lemon Drop", "Doodle",   "Gummy",        "奶昔"}) {
        StoredAccount& account = CreatePlayer(transaction, tables);
        account.Info.Name = name;
        account.Info.ChangeNameTicket = 0;
        for (int more = Random::Range(0, kMostHeroes); more > 0; --more)
            GrantSkin(account, tables, Random::Pick(heroes));
        Wear(account, tables, Random::Pick(tables.Snake.GetAllRows()).ID);
        for (SnakeData& hero : account.Snake.Skin.SnakeData)
            hero.Lv = Random::Range(1, kMostLevel + 1);
        account.Prestige.Prestige = Random::Range(0, 500) * 10;
        account.Prestige.StandardLv.Lv = Random::Range(1, 30);
        account.Prestige.LumoraLv.Lv = Random::Range(1, 12);
        // Each record counts in the periods that hold it, and what was won before the records in the total alone.
        // Most records are recent, so that the shorter periods have some.
        const auto earn = [&](const TotalRank& scores, DateTime when) {
            account.Info.Diamond_BigInt += scores.Diamond_BigInt;
            account.Info.Ruby += scores.Ruby;
            AddScores(account, scores, when);
        };
        for (int record = Random::Range(1, kMostRecords + 1); record > 0; --record) {
            const double hoursAgo = kDaysOfRecords * 24 * std::pow(Random::Value(), 3);
            const WinRecord& won = account.Battle.WinsRecord.emplace_back(
                WinRecord{.ResultTime = DateTime::UtcNow().AddHours(-hoursAgo),
                          .RoomType = Random::Range(0, 4) == 0 ? ERoomType::Lumora : ERoomType::Standard,
                          .SkinID = account.Snake.Skin.EquipID,
                          .Rank = Random::Range(1, 20),
                          .FinalResource = Random::Range(0, 60) * 20});
            const bool isPartner = won.RoomType == ERoomType::Lumora;
            earn({.Diamond_BigInt = isPartner ? 0 : won.FinalResource,
                  .Ruby = isPartner ? won.FinalResource / 10 : 0,
                  .SumKillNums = Random::Range(0, 12),
                  .SurvivalTime = Random::Range(60, 600)},
                 won.ResultTime);
        }
        earn({.Diamond_BigInt = Random::Range(5, 900) * 100,
              .Ruby = Random::Range(1, 90) * 10,
              .SumKillNums = Random::Range(3, 200),
              .SurvivalTime = Random::Range(300, 9000)},
             DateTime::UtcNow().AddDays(-Random::Range(kDaysOfRecords + 1, kDaysOfEarlierPlay)));
        seeded.push_back(&account);
    }
    // Some follow others, so that their counts are not all nought.
    for (StoredAccount* follower : seeded)
        for (int follows = Random::Range(0, 4); follows > 0; --follows) {
            StoredAccount& other = *Random::Pick(seeded);
            if (&other == follower || std::ranges::count(follower->Following, other.id, &Deed::By) > 0)
                continue;
            const DateTime when = DateTime::UtcNow().AddHours(-Random::Range(1, kDaysOfRecords * 24));
            follower->Following.push_back({other.id, when});
            other.Followers.push_back({follower->id, when});
            follower->Prestige.Follow.FollowNums = static_cast<int>(follower->Following.size());
            other.Prestige.Follower.FollowerNums = static_cast<int>(other.Followers.size());
        }
}

} // namespace Vyperon::LocalServers
