/*
 * Fills a result screen with fixed sample data, so that its layout can be seen without a match.
 * OnStart places three leaders, lists twenty more players, sets the join count and connects the
 * two buttons. Leaders and listed players share FillRow for their contents and differ only in how
 * the row is placed. The buttons share one flag, so just the first click on either reaches the
 * match statistics.
 */
#include "devtools/result_scene.h"

#include "engine/core/log.h"
#include "foundation/assets/sprite_finders.h"
#include "match/world/game_play_statistics.h"

namespace Vyperon {

namespace {

// Each entry is avatar, level, name, score and energy, in the order OnStart unpacks them. Entry k
// goes to place k of kLeaderPlaces, so both arrays need the same length.
constexpr std::array<std::array<const char*, 5>, 3> kLeaders{{
    {"S066", "測試段位1", "測試用的名字1", "9999", "999"},
    {"S025", "測試段位2", "測試用的名字2", "8888", "888"},
    {"S032", "測試段位3", "測試用的名字3", "6666", "666"},
}};
constexpr std::array<Vec2, 3> kLeaderPlaces{{{-497, 300}, {-497, 30}, {-497, -240}}};
constexpr int kListed = 20;

// A row without the named text is only logged, and the rest of the row is still filled.
void Show(SceneObject& row, std::string_view child, std::string_view text) {
    if (SceneObject* found = row.Find(child); found && found->Get<TextWidget>())
        found->Get<TextWidget>()->SetText(text);
    else
        Log::Warning("The result row has no text \"{}\".", child);
}

} // namespace

void ResultScene::OnStart() {
    for (std::size_t k = 0; k < kLeaders.size(); ++k) {
        const auto& [avatar, lv, name, score, energy] = kLeaders[k];
        SetMainPlayerInfo(kLeaderPlaces[k].x, kLeaderPlaces[k].y, avatar, lv, name, score, energy);
    }
    // The row number is appended as text, not added: row 12 scores "11112" and has energy "1112".
    for (int row = 0; row < kListed; ++row)
        SetOtherPlayerInfo("S076", fmt::format("測試段位{}", row), fmt::format("測試用的名字{}", row),
                           fmt::format("111{}", row), fmt::format("11{}", row));
    SetJoinAmount(80, 99);
    if (mReplayBtn)
        mReplayBtn->OnClick.Add(this, &ResultScene::Replay);
    if (mGoLobbyBtn)
        mGoLobbyBtn->OnClick.Add(this, &ResultScene::GoLobby);
}

SceneObject& ResultScene::FillRow(const Template& row, SceneObject& parent, std::string_view avatarName,
                                  std::string_view lv, std::string_view name, std::string_view score,
                                  std::string_view energy) {
    SceneObject& made = Instantiate(row, &parent);
    // Without an avatar image, an image manager or a matching sprite, the template's own picture
    // stays.
    if (SceneObject* avatar = made.Find("Avatar"); avatar && avatar->Get<ImageWidget>() && ImageManger::Inst) {
        // The folder lists the skins; each one's picture is its face.
        if (const std::string sprite = ImageManger::Inst->GetSprite(kAvatarFolder, avatarName); !sprite.empty())
            avatar->Get<ImageWidget>()->SetSprite(sprite + "_f");
    }
    Show(made, "LvText", lv);
    Show(made, "NameText", name);
    Show(made, "ScoreText", score);
    Show(made, "EnergyText", fmt::format("能量{}", energy));
    return made;
}

void ResultScene::SetMainPlayerInfo(float x, float y, std::string_view avatarName, std::string_view lv,
                                    std::string_view name, std::string_view score, std::string_view energy) {
    SceneObject& row = FillRow(mMainInfoObj, *mWindow, avatarName, lv, name, score, energy);
    if (Widget* widget = row.Get<Widget>())
        widget->SetAnchoredPosition({x, y});
    else
        row.SetLocalPosition({x, y, 0});
}

void ResultScene::SetOtherPlayerInfo(std::string_view avatarName, std::string_view lv, std::string_view name,
                                     std::string_view score, std::string_view energy) {
    // Counted before the row is made, because the height, the position and the rank below all
    // include the new row.
    ++mListCount;
    SceneObject& row = FillRow(mOtherInfoObj, mGridList->Object(), avatarName, lv, name, score, energy);
    // The list grows a row's height at a time, and the new row goes under the others.
    const float height = mListHeight * static_cast<float>(mListCount);
    mGridList->SetSize({mGridList->Size().x, height});
    // If rows were 100 high, the third would make the list 300 high and sit at 100 - 300 = -200,
    // while the first sits at 0.
    if (Widget* widget = row.Get<Widget>())
        widget->SetAnchoredPosition({0, mListHeight - height});
    // The first listed row gets kFirstListedRank itself. Ranks up to kLastShortRank also get a
    // fixed text height, with their width kept.
    const int rank = mListCount + kFirstListedRank - 1;
    Show(row, "RankText", std::to_string(rank));
    if (SceneObject* rankText = row.Find("RankText"); rank <= kLastShortRank && rankText && rankText->Get<Widget>()) {
        Widget& text = *rankText->Get<Widget>();
        text.SetSize({text.Size().x, kShortRankHeight});
    }
}

void ResultScene::SetJoinAmount(int curr, int total) {
    if (mJoinAmountText)
        mJoinAmountText->SetText(fmt::format("參加人數{}/{}", curr, total));
    Log::Debug("參加人數: {}", curr);
}

void ResultScene::Replay() {
    // The exchange sets the flag and returns its old value, so a second click, or one on the lobby
    // button, stops here.
    if (std::exchange(mIsClickBtn, true))
        return;
    if (GamePlayStatistics::_)
        GamePlayStatistics::_->FinishPlayAgain();
}

void ResultScene::GoLobby() {
    if (std::exchange(mIsClickBtn, true))
        return;
    if (GamePlayStatistics::_)
        GamePlayStatistics::_->FinishToLobby();
}

} // namespace Vyperon
