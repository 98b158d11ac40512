/*
 * Runs the community window's tabs and their lists. Choosing a tab moves the highlight and sends
 * its query; the answer becomes rows through Fill, and a flag then records whether the list has
 * any. Attention has a query of its own, while the other three kinds share QueryPlayerData and
 * differ in the list type they ask for. Each row keeps its player's data, which ShowInfo hands to
 * the profile window. RefreshAttList fills the Attention list from the account instead, without a
 * query.
 */
#include "ui/features/lobby_community.h"

#include "ui/features/lobby_personal_information.h"
#include "ui/features/social_support.h"
#include "ui/framework/scene_managers.h"
#include "ui/framework/ui_const.h"
#include "userserver/session/run_command.h"

#include <cmath>

namespace Vyperon {

namespace {

using ETag = Lobby_Community_Context::ETag;

// In the order of ETag, whose value is the index.
constexpr const char* kTagNames[] = {"Lobby_Community_002", "Lobby_Community_003", "Lobby_Community_004",
                                     "Lobby_Community_005"};
constexpr int kLowestWantedTotal = 1000;
// The highest power of ten tried. An int ends at 2147483647, a little over two times ten to the
// ninth, so no total needs a higher one.
constexpr int kMostDigitsCounted = 9;

} // namespace

void Lobby_Community_Tag_Context::Init(ETag kind) {
    Type = kind;
    if (const auto index = static_cast<std::size_t>(kind); index < std::size(kTagNames))
        Name = GetText(kTagNames[index]);
    IsUsing = false;
}

void Lobby_Community_Wanted_Player_Context::Init(const QueryPlayerData::Reward& reward) {
    Name = reward.name;
    PostedDiamond = CommonTheme::DigitalComma(reward.posteddiamond);
    RemainDiamond = CommonTheme::DigitalComma(reward.remaindiamond);
    IsFriend = false;
    PlayerData = reward.PlayerData;
}

void Lobby_Community_Reward_Player_Context::Init(const QueryPlayerData::GetpostRewardRecord& record) {
    Time = TimeAgo(record.DateTime);
    Name = record.Name;
    Amount = std::to_string(record.Resource);
    IsFriend = false;
    PlayerData = record.PlayerData;
}

void Lobby_Community_Player_Context::Init(CommonTheme::ECurrency currency, const QueryPlayerData::RevengeList& record) {
    CurrencyType = currency;
    Time = TimeAgo(record.datetime);
    Avatar = FaceOf(record.PlayerData.Avatar);
    Name = record.PlayerData.Name;
    Amount = std::to_string(record.Resource);
    IsFriend = false;
    PlayerData = record.PlayerData;
}

void Lobby_Community_Attention_Player_Context::Init(const InteractionEvents& event) {
    // Indexed by the value of EEventStatus, so the order of the entries matters, not that of the
    // text ids. A status past the end shows the time alone.
    static constexpr const char* kStatusTerms[] = {"Lobby_Community_020", "Lobby_Community_019", "Lobby_Community_021"};
    Time = TimeAgo(event.DateTime);
    Avatar = FaceOf(event.PlayerData.Avatar);
    Name = event.PlayerData.Name;
    Amount = std::to_string(event.Thumbs);
    AttentionStatus = event.Event;
    const auto status = static_cast<std::size_t>(event.Event);
    TimeInfo = status < std::size(kStatusTerms) ? *Time + GetText(kStatusTerms[status]) : *Time;
    PlayerData = event.PlayerData;
}

void Lobby_Community::OpenInit() {
    CreateTag();
    // UseTag does nothing while IsOpen is false, so a first tab is chosen only if the window
    // already counts as open here.
    if (ItemBottomTag.Count() > 0)
        UseTag(ItemBottomTag[0]);
    ReShowTag();
}

void Lobby_Community::ReShowTag() {
    // Set to false first, so that the value changes even when it was already true.
    IsShowTag = false;
    IsShowTag = true;
}

void Lobby_Community::CreateTag() {
    const auto build = [this](Collection<Lobby_Community_Tag_Context>& tabs, std::span<const ETag> kinds) {
        tabs.Resize(std::ssize(kinds));
        for (int index = 0; index < std::ssize(kinds); ++index) {
            // The commands keep a reference to tabs, which works because both strips are members
            // of the window; a local collection would be gone by the time a tab is pressed.
            tabs[index].Init(kinds[index]);
            // By index: a row that held itself would never be freed.
            tabs[index].UseTag = [this, &tabs, index] { UseTag(tabs[index]); };
        }
    };
    build(ItemTopTag, List_TagTop);
    build(ItemBottomTag, List_TagBottom);
}

void Lobby_Community::UseTag(Lobby_Community_Tag_Context& tab) {
    if (!IsOpen)
        return;
    // The old tab goes dark before the new one is lit. In the other order, pressing the tab
    // already in use would leave it dark.
    if (Lobby_Community_Tag_Context* chosen = NowUseTag.Get())
        chosen->IsUsing = false;
    Tag = *tab.Type;
    // NowUseTag needs the shared handle that Share gives for an index, while the caller passes
    // only a reference, so the tab is looked up by its address in both strips.
    for (const auto* tabs : {&ItemTopTag, &ItemBottomTag})
        for (int index = 0; index < tabs->Count(); ++index)
            if (&(*tabs)[index] == &tab)
                NowUseTag = tabs->Share(index);
    tab.IsUsing = true;
    TitleStytle = Tag == ETag::Attention ? ETitleStytle::Bottom : ETitleStytle::Top;
    InitWindowData(Tag);
}

// The leading arguments go to the row's Init before the record: the revenge list passes
// ECurrency::Diamond this way, the others pass none. The rows must be one of the window's own
// collections, since each row's command refers back to it.
template <class Row, class Record, class... Leading>
void Lobby_Community::Fill(Collection<Row>& rows, const std::vector<Record>& records, Leading... leading) {
    rows.Resize(std::ssize(records));
    for (int index = 0; index < std::ssize(records); ++index) {
        rows[index].Init(leading..., records[index]);
        rows[index].ShowInfo = [this, &rows, index] { ShowInfo(rows[index].PlayerData); };
    }
}

void Lobby_Community::InitWindowData(ETag kind) {
    switch (kind) {
    case ETag::Attention:
        RunCommand(
            QueryInteractionEvent(),
            [this](const QueryInteractionEvent::Result& result) {
                Log::Info("QueryInteractionEvent.Result=>success=>{}", ToJson(result));
                Fill(ItemAttentionList, result.Events);
                UpdateIsHaveAttentionList();
            },
            [this](ECode code, const std::string& message) {
                LogRequestFail("QueryInteractionEvent", code, message);
                // A failed query empties the list, so rows from an earlier answer do not stay. The
                // flag is set after the resize because it counts the rows.
                ItemAttentionList.Resize(0);
                UpdateIsHaveAttentionList();
            });
        return;
    case ETag::Wanted:
    case ETag::Reward:
    case ETag::Revenge:
        return QueryList(kind);
    }
}

void Lobby_Community::QueryList(ETag kind) {
    // Indexed by ETag for Wanted, Reward and Revenge only. Attention would read past the end, and
    // InitWindowData keeps it away; this is also why default below means Revenge.
    static constexpr EPlayerListType kListTypes[] = {EPlayerListType::WhoPostMeReward,
                                                     EPlayerListType::GetPostRewardRecord, EPlayerListType::Revenge};
    QueryPlayerData request;
    request.listtype = kListTypes[static_cast<int>(kind)];
    request.nums = UIConst::Lobby_Community_RevengeListMax;
    // The kind is captured rather than read from Tag, so the answer fills the list of the tab that
    // asked.
    const auto ok = [this, kind](const QueryPlayerData::Result& result) {
        switch (kind) {
        case ETag::Wanted: {
            const QueryPlayerData::WhoPostMeReward& bounties = result.WhoPostMeRewards;
            Log::Info("QueryPlayerData Result=> {0}， RevengeList.Count=> {1}", ToJson(bounties),
                      result.RevengeList.size());
            WhoPostMeRewardTotal = "$ " + CommonTheme::DigitalComma(bounties.WhoPostMeRewardTotal);
            WantedLevel = processWantedLv(bounties.WhoPostMeRewardTotal);
            Fill(ItemWantedList, bounties.PostReward);
            return UpdateIsHaveWantedList();
        }
        case ETag::Reward:
            Fill(ItemRewardList, result.GetPostRewardRecord);
            return UpdateIsHaveRewardList();
        default:
            Fill(ItemRevengeList, result.RevengeList, CommonTheme::ECurrency::Diamond);
            return UpdateIsHaveRevengeList();
        }
    };
    const auto fail = [this, kind](ECode code, const std::string& message) {
        LogRequestFail("QueryPlayerData", code, message);
        switch (kind) {
        case ETag::Wanted:
            Log::Info("QueryPlayerData error=>{}", message);
            ItemWantedList.Resize(0);
            return UpdateIsHaveWantedList();
        case ETag::Reward:
            ItemRewardList.Resize(0);
            return UpdateIsHaveRewardList();
        default:
            ItemRevengeList.Resize(0);
            return UpdateIsHaveRevengeList();
        }
    };
    RunCommand(request, ok, fail);
}

void Lobby_Community::RefreshAttList() {
    Fill(ItemAttentionList, Account::Current().InteractionEvent.InteractionEvents);
    UpdateIsHaveAttentionList();
}

void Lobby_Community::ShowInfo(const PlayerData& playerData) {
    Model().Lobby_PersonalInformation().ShowOtherPlayerData(playerData);
}

std::string Lobby_Community::processWantedLv(int total) {
    if (total < kLowestWantedTotal)
        return "1";
    // Reckoned in single precision, as the level always has been.
    const auto amount = static_cast<float>(total);
    // Looks for the power of ten that leaves a single leading digit. For 25000 the fourth gives 2,
    // so the level is 4 - 2 = 2; for 1000 the third gives 1, so it is 1. Single precision shows
    // near a boundary: 999999999 becomes 1000000000 as a float and gets level 7 rather than 6, so
    // a change to double or integers would alter results.
    for (int digits = 1; digits <= kMostDigitsCounted; ++digits) {
        const float leading = std::floor(amount / std::pow(10.0f, static_cast<float>(digits)));
        if (leading >= 1 && leading <= 9)
            return std::to_string(std::max(digits - 2, 1));
    }
    return "1";
}

} // namespace Vyperon
