// A mock result screen filled with test rows: three leaders on the window, twenty more in a list, the number of
// players, and buttons that leave the match once through the leaderboard.
#pragma once

#include "engine/scene/template.h"
#include "engine/ui/widgets.h"

namespace Vyperon {

class ResultScene final : public Component {
public:
    static constexpr float kShortRankHeight = 75;
    static constexpr int kFirstListedRank = 4, kLastShortRank = 9;
    static constexpr std::string_view kAvatarFolder = "RespawnSkinIcon";

    Handle<SceneObject> mWindow;
    Handle<Widget> mGridList;
    Template mMainInfoObj, mOtherInfoObj;
    Handle<ButtonWidget> mReplayBtn, mGoLobbyBtn, mReplayBtn1;
    Handle<TextWidget> mJoinAmountText;
    float mListHeight = 110;
    VY_FIELDS(mWindow, mGridList, mMainInfoObj, mOtherInfoObj, mReplayBtn, mGoLobbyBtn, mReplayBtn1, mJoinAmountText,
              mListHeight)

    int mListCount = 0;
    bool mIsClickBtn = false;
    int x = 0;

    void SetMainPlayerInfo(float x, float y, std::string_view avatarName, std::string_view lv, std::string_view name,
                           std::string_view score, std::string_view energy);
    void SetOtherPlayerInfo(std::string_view avatarName, std::string_view lv, std::string_view name,
                            std::string_view score, std::string_view energy);
    void SetJoinAmount(int curr, int total);

    void OnStart() override;

private:
    void Replay();
    void GoLobby();
    SceneObject& FillRow(const Template& row, SceneObject& parent, std::string_view avatarName, std::string_view lv,
                         std::string_view name, std::string_view score, std::string_view energy);
};

} // namespace Vyperon
