#include "tests/journeys/journey.h"

namespace Vyperon {
namespace {

using testing::HasSubstr;

class LobbyJourney : public Journey {
protected:
    static constexpr const char* kName = "Pistachio";

    // The partner room's computer players fill it at once; its count-down leaves a slow machine time for the clicks.
    void EnterLobby() { Journey::EnterLobby(kName, {"--count-down-seconds", "30"}); }

    // Each tap on the tutorial's cover performs the step that its tip points at.
    void FollowTip(const std::string& tip) {
        WaitFor("Common_Teach/" + tip);
        Click("Common_Teach/next");
    }

    // The notice over the curtain goes once the arena is shown.
    void SeeTheMatchRun() {
        WaitFor("Common_ChangeScene/centerInfo");
        WaitUntilGone("Common_ChangeScene/centerInfo");
        EXPECT_EQ(Look().Scene, "GamePlay_H_M201");
        WaitFor("MatchControls/Joystick");
        Press(300, 400);
        for (int turn = 0; turn < 12; ++turn)
            MoveTo(300 + static_cast<int>(120 * std::cos(turn * 0.5)),
                   400 + static_cast<int>(120 * std::sin(turn * 0.5)));
        SavePicture("match");
        Release();
    }
};

TEST_F(LobbyJourney, ANewPlayerIsLedThroughTheDailyRewardIntoAStandardMatch) {
    EnterLobby();
    // The room lists show the whole figure.
    Click("Lobby_Self/start");
    const long diamonds = std::stol(WaitFor("LobbyCommon_Self/diamonds/amount").Text);
    Click("Lobby_PriceRoom/close");
    Click("Lobby_Self/news");
    Click("Lobby_Announcement/close");

    FollowTip("Lobby_001");
    FollowTip("Lobby_002");
    EXPECT_EQ(WaitFor("Common_Reward/amount").Text, "x100");
    FollowTip("Lobby_003");
    EXPECT_EQ(WaitFor("rows/Daily/verdict/words").Text, "Claimed");
    FollowTip("Lobby_004");
    FollowTip("Lobby_005");
    EXPECT_EQ(WaitFor("Lobby_PriceRoom/heading").Text, "Diamond Arena");
    EXPECT_EQ(WaitFor("LobbyCommon_Self/diamonds/amount").Text, std::to_string(diamonds + 100));
    FollowTip("Lobby_006");

    WaitForScene("Scene_WaittingRoom");
    EXPECT_EQ(WaitFor("Lobby_WattingRoom/seat0/caption").Text, kName);
    FollowTip("Lobby_WattingRoom_001");
    FollowTip("Lobby_WattingRoom_002");
    WaitFor("=Ready 1 / 5");
    SavePicture("waiting_room");
    SeeTheMatchRun();
}

TEST_F(LobbyJourney, APlayerGetsReadyInAPartnerRoomAndSendsAnEmoticon) {
    EnterLobby();
    Click("Lobby_Self/mode2");
    Click("Lobby_Self/start");
    Click("room0/quickJoin");

    WaitForScene("Scene_WaittingRoom");
    WaitFor("Lobby_LumoraWattingRoom/ownSeat");
    Click("Lobby_LumoraWattingRoom/emoticons");
    Click("emoticon2");
    Click("emoticon2");
    WaitFor("ownSeat/EmoticonPlace/Emoticon");
    Click("Lobby_LumoraWattingRoom/ready");
    WaitFor("=Ready 1 / 5");
    SavePicture("waiting_room");
    SeeTheMatchRun();
}

// The game server drops a link that asks for nothing in the lobby for a while; the player who then opens a room list
// or picks a room is taken there, as if the link had stayed.
class IdleLobbyJourney : public LobbyJourney {
protected:
    static constexpr const char* kDrop = "stayed idle in the lobby";

    void EnterLobby() { Journey::EnterLobby(kName, {"--count-down-seconds", "30", "--lobby-idle-seconds", "3"}); }
};

TEST_F(IdleLobbyJourney, APlayerWhoLeftTheLobbyIdleOpensThePartnerRoomsAndJoinsOne) {
    EnterLobby();
    WaitForServersLines(kDrop, 0);
    const int drops = CountServersLines(kDrop);
    Click("Lobby_Self/mode2");
    Click("Lobby_Self/start");
    WaitFor("room0/quickJoin");
    WaitForServersLines(kDrop, drops);
    Click("room0/quickJoin");
    WaitForScene("Scene_WaittingRoom");
    WaitFor("Lobby_LumoraWattingRoom/ownSeat");
}

TEST_F(IdleLobbyJourney, APlayerWhoLeftTheRoomListIdlePicksARoomAndJoinsIt) {
    EnterLobby();
    // The naming may have taken long enough for a first drop; the room list connects again.
    const int drops = CountServersLines(kDrop);
    Click("Lobby_Self/start");
    WaitFor("Lobby_PriceRoom/rooms/join0");
    WaitForServersLines(kDrop, drops);
    Click("Lobby_PriceRoom/rooms/join0");
    WaitForScene("Scene_WaittingRoom");
    EXPECT_EQ(WaitFor("Lobby_WattingRoom/seat0/caption").Text, kName);
}

} // namespace
} // namespace Vyperon
