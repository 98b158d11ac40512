// Leaderboards, following and bounties.
#include "local_servers/http/user_service.h"
#include "userserver/commands/profile_commands.h"
#include "userserver/commands/reward_commands.h"

namespace Vyperon::LocalServers {
namespace {

constexpr std::size_t kLeaderBoardRows = 100;

// By names the account at the other end. In Following that is the player followed, in Followers
// and Bounties the one who followed or paid.
bool Lists(const std::vector<Deed>& deeds, AccountId id) {
    return std::ranges::count(deeds, id, &Deed::By) > 0;
}

// What other players get to see of an account, built anew for each reply. WantedNums is the number
// of bounties on the player, not their worth in diamonds.
PlayerData PublicDataOf(const StoredAccount& account) {
    PlayerData data{.Avatar = account.Snake.Skin.EquipID,
                    .Name = account.Info.Name,
                    .Diamond_BigInt = account.Info.Diamond_BigInt,
                    .Ruby = account.Info.Ruby,
                    .Prestige = account.Prestige.Prestige,
                    .FollowNums = account.Prestige.Follow.FollowNums,
                    .FollowerNums = account.Prestige.Follower.FollowerNums,
                    .WantedNums = static_cast<int>(account.Bounties.size()),
                    .AchievementList = {{EAchievement::StandardLv, account.Prestige.StandardLv.Lv},
                                        {EAchievement::LumoraLv, account.Prestige.LumoraLv.Lv}}};
    for (const SnakeData& hero : account.Snake.Skin.SnakeData)
        data.HeroList[hero.DefaultSkinID] = hero.Lv;
    return data;
}

// Visits the latest deeds whose doers still exist, newest first.
void ForEachDeed(const Call& call, const std::vector<Deed>& deeds, int most,
                 const std::function<void(const Deed&, const PlayerData&, bool isFriend)>& visit) {
    const std::vector<Deed>& following = call.Me().Following;
    // New deeds are appended, so walking backwards gives the newest first. A limit of zero or
    // below visits nothing.
    for (auto deed = deeds.rbegin(); deed != deeds.rend() && most > 0; ++deed) {
        // A doer whose account is gone does not use up the limit: with a limit of 2 and the newest
        // doer gone, the second and third newest are visited.
        if (const StoredAccount* other = call.transaction.Find(deed->By)) {
            // Friendship is judged by whom the caller follows, whichever list is being walked.
            visit(*deed, PublicDataOf(*other), Lists(following, other->id));
            --most;
        }
    }
}

// A period whose time is up has started again, whether or not the account has been stored since.
BigInt ScoreOf(const AccountLeaderBoard& board, ERankMode mode, ETimeMode period, DateTime now) {
    // The order must follow ETimeMode, whose value less one is the index below. The total has no
    // reset time and so never lapses.
    const std::pair<const TotalRank*, std::optional<DateTime>> periods[] = {
        {&board.DailyRank, board.DailyRank.DailyResetTime},
        {&board.WeeklyRanks, board.WeeklyRanks.WeeklyResetTime},
        {&board.MonthlyRanks, board.MonthlyRanks.MonthlyResetTime},
        {&board.TotalRank, std::nullopt}};
    const auto& [rank, resetTime] = periods[static_cast<int>(period) - 1];
    if (resetTime && now >= *resetTime)
        return 0;
    switch (mode) {
    case ERankMode::Diamond:
        return rank->Diamond_BigInt;
    case ERankMode::Ruby:
        return rank->Ruby;
    case ERankMode::Event:
        return rank->EventScore;
    case ERankMode::SumKillNums:
        return rank->SumKillNums;
    default:
        return rank->SurvivalTime;
    }
}

// Higher scores first, and among equals the older account. Scores are compared as 64-bit numbers, which they never
// outgrow, since comparing their texts costs a leaderboard of many accounts most of its time.
void FillBoard(const Standings& standings, const QueryLeaderBoard& input, AccountId me,
               QueryLeaderBoard::Result& result) {
    // Entries only point into the standings, which must outlive them. The score is worked out once
    // here, since sorting compares it many times.
    struct Entry {
        std::int64_t score;
        AccountId id;
        const Standing* standing;
    };
    // One moment serves the whole board. Otherwise a reset in the midst of the work could give a
    // player one score for sorting and another in the row.
    const DateTime now = DateTime::UtcNow();
    const auto scoreOf = [&](const Standing& standing) {
        return ScoreOf(standing.LeaderBoard, input.rankmode, input.timeMode, now);
    };
    std::vector<Entry> entries;
    entries.reserve(standings.size());
    for (const auto& [id, standing] : standings)
        entries.push_back({scoreOf(*standing).ToInt64(), id, standing.get()});
    // Ids differ, so no two entries tie and places are unique. If accounts 3 and 7 both have a
    // score of 50, account 3 comes first.
    const auto ahead = [](const Entry& a, const Entry& b) {
        return a.score != b.score ? a.score > b.score : a.id < b.id;
    };
    const auto row = [&](const Entry& entry, int place) {
        return QueryLeaderBoard::Rank{entry.standing->EquipID, place, entry.standing->Name, scoreOf(*entry.standing)};
    };

    // The caller's place is counted over all entries, so it holds beyond the shown rows too: with
    // 249 entries ahead it is 250. This has to come before the sort, which moves entries and would
    // leave mine pointing at another player.
    if (const auto mine = std::ranges::find(entries, me, &Entry::id); mine != entries.end())
        result.My = row(*mine, 1 + static_cast<int>(std::ranges::count_if(
                                       entries, [&](const Entry& other) { return ahead(other, *mine); })));
    const auto shown = entries.begin() + static_cast<std::ptrdiff_t>(std::min(entries.size(), kLeaderBoardRows));
    std::ranges::partial_sort(entries, shown, ahead);
    for (auto entry = entries.begin(); entry != shown; ++entry)
        result.PlayerDatas.push_back(row(*entry, static_cast<int>(entry - entries.begin()) + 1));
}

void Serve(const StandingsCall& call, const QueryLeaderBoard& input, QueryLeaderBoard::Result& result) {
    // Both values come from the client. ScoreOf uses timeMode to index an array, so one outside
    // the range must be refused before it gets there.
    Require(input.rankmode >= ERankMode::Diamond && input.rankmode <= ERankMode::SurvivalTime &&
                input.timeMode >= ETimeMode::Daily && input.timeMode <= ETimeMode::Total,
            ECode::InputError_Rank, "No such leaderboard");
    FillBoard(call.standings, input, call.me, result);
}

void Serve(const Call& call, const QueryLeaderBoard_PlayerData& input, QueryLeaderBoard_PlayerData::Result& result) {
    // The account itself is not needed, but the call refuses a sender without a valid token.
    call.Me();
    result.PlayerData = PublicDataOf(call.transaction.Named(input.Name));
}

void Serve(const Call& call, const QueryInteractionEvent&, QueryInteractionEvent::Result& result) {
    const StoredAccount& me = call.Me();
    const auto add = [&](const Deed& deed, const PlayerData& other, bool isFriend, EEventStatus status) {
        result.Events.push_back({other.Avatar, other.Name, deed.Amount, deed.Time, status, isFriend, other});
    };
    // Only the latest of each: an account may have followed more before there was a bound, and its followers have none.
    const int most = call.settings.MostFollows;
    ForEachDeed(call, me.Following, most, [&](const Deed& deed, const PlayerData& other, bool) {
        add(deed, other, true, Lists(me.Followers, deed.By) ? EEventStatus::MutualFollow : EEventStatus::IFollowWho);
    });
    ForEachDeed(call, me.Followers, most, [&](const Deed& deed, const PlayerData& other, bool isFriend) {
        // Friends belong to the pass above, so they are not added again as mere followers. They
        // still use up the limit: if 20 of the latest 50 followers are friends, a limit of 50 adds
        // 30.
        if (!isFriend)
            add(deed, other, false, EEventStatus::WhoFollowI);
    });
}

// Bounties are posted and listed, but nobody collects them here.
void Serve(const Call& call, const QueryPlayerData& given, QueryPlayerData::Result& result) {
    const StoredAccount& me = call.Me();
    QueryPlayerData input = given;
    input.nums = std::min(input.nums, call.settings.MostFollows);
    switch (input.listtype) {
    case EPlayerListType::Revenge:
        return ForEachDeed(call, me.KilledBy, input.nums,
                           [&](const Deed& deed, const PlayerData& other, bool isFriend) {
                               result.RevengeList.push_back({deed.Time, isFriend, deed.Amount, other});
                           });
    case EPlayerListType::Friend:
        return ForEachDeed(call, me.Following, input.nums,
                           [&](const Deed&, const PlayerData& other, bool) { result.FriendList.push_back({other}); });
    case EPlayerListType::WhoPostMeReward:
        // The total covers all bounties, including those beyond the rows asked for and those whose
        // posters are gone.
        for (const Deed& bounty : me.Bounties)
            result.WhoPostMeRewards.WhoPostMeRewardTotal =
                (BigInt(result.WhoPostMeRewards.WhoPostMeRewardTotal) + bounty.Amount).ToInt();
        return ForEachDeed(
            call, me.Bounties, input.nums, [&](const Deed& deed, const PlayerData& other, bool isFriend) {
                result.WhoPostMeRewards.PostReward.push_back({other.Name, isFriend, deed.Amount, deed.Amount, other});
            });
    case EPlayerListType::GetPostRewardRecord:
        return;
    }
    throw Refusal(ECode::InputError, "No such list");
}

// Finds the target of an action by name. The own account is refused by its id, so callers can
// change both accounts knowing that they are two.
StoredAccount& OtherPlayer(const Call& call, const std::string& name) {
    const AccountId me = call.Me().id;
    StoredAccount& other = call.transaction.Named(name);
    Require(other.id != me, ECode::InputError_Player, "That is the own account");
    return other;
}

void Serve(const Call& call, const PostReward& input, PostReward::Result& result) {
    const std::optional<int> diamonds = PostReward::PriceOf(input.Level);
    Require(diamonds.has_value(), ECode::InputError_Price, "No such bounty");
    Require(!input.UseTicket, ECode::InputError_TicketNotFound, "No bounty ticket is held");
    StoredAccount& me = call.Me();
    // The bounty is kept with its target and names the caller, since PublicDataOf and
    // QueryPlayerData look for it there. Posting again adds another entry.
    OtherPlayer(call, input.Name).Bounties.push_back({me.id, DateTime::UtcNow(), *diamonds});
    SpendDiamonds(me, *diamonds);
    result.Diamond_BigInt = me.Info.Diamond_BigInt;
}

void Serve(const Call& call, const OperateInteraction& input, OperateInteraction::Result& result) {
    StoredAccount& me = call.Me();
    StoredAccount& other = OtherPlayer(call, input.Name);
    // A follow is kept twice, in the caller's Following and in the other's Followers. Following
    // and unfollowing must change both lists together.
    const bool isFollowing = Lists(me.Following, other.id);
    if (input.EEventType == EEventType::Follow) {
        Require(!isFollowing, ECode::InputError_Followed, "Already followed");
        Require(std::ssize(me.Following) < call.settings.MostFollows, ECode::InputError,
                "You follow as many players as one may");
        me.Following.push_back({other.id, DateTime::UtcNow()});
        other.Followers.push_back({me.id, DateTime::UtcNow()});
    } else if (input.EEventType == EEventType::CancelFollow) {
        Require(isFollowing, ECode::InputError_NotFollow, "Not followed");
        std::erase_if(me.Following, [&](const Deed& deed) { return deed.By == other.id; });
        std::erase_if(other.Followers, [&](const Deed& deed) { return deed.By == me.id; });
    } else {
        Require(input.EEventType == EEventType::Thumb, ECode::InputError, "No such action");
        Require(isFollowing, ECode::InputError_NotFollow, "Not followed");
        // Thumbs are counted in the Amount of the caller's entry among the other's followers. That
        // entry is taken to exist because a follow is stored on both sides; code that wrote only
        // one of the lists would break this.
        ++std::ranges::find(other.Followers, me.id, &Deed::By)->Amount;
    }
    // Taken from the lists rather than counted up or down, so that the numbers PublicDataOf shows
    // stay in step with them.
    me.Prestige.Follow.FollowNums = static_cast<int>(me.Following.size());
    other.Prestige.Follower.FollowerNums = static_cast<int>(other.Followers.size());
    result.Follow = me.Prestige.Follow;
}

} // namespace

// The signature of each Serve overload picks the matching Add: QueryLeaderBoard takes a
// StandingsCall and runs on the standings, while the others take a Call.
void AddSocialOperations(UserService& service) {
    service.Add<QueryLeaderBoard>(Serve);
    service.Add<QueryLeaderBoard_PlayerData>(Serve);
    service.AddView<QueryInteractionEvent>(Serve);
    service.AddView<QueryPlayerData>(Serve);
    service.Add<PostReward>(Serve);
    service.Add<OperateInteraction>(Serve);
}

} // namespace Vyperon::LocalServers
