// The match's leaderboard: one row for each snake, by diamonds. Everything that needs a snake's place reads it here.
#pragma once

#include "engine/math/color.h"
#include "engine/scene/scene_object.h"

namespace Vyperon {

class DudavIzave;
class Widget;

class GamePlayStatistics final : public Component {
public:
    struct leaderBoard {
        std::uint8_t id = 0; // the snake's slot
        std::string nickname, skinName;
        int diamond = 0;
        int beatTimes = 0, feeRebirtCount = 0, freeRebirtCount = 0;
        int roomIndex = 0; // its position in the last gamers packet
    };

    // The one created last.
    static inline Handle<GamePlayStatistics> _;
    // The slot of the own snake's last killer.
    static inline std::uint8_t currentEnemyID = 0;
    // Raised when a sort has changed the order.
    static inline Event<> Event_currentLeaderBoardChange;

    std::vector<leaderBoard> currentLeaderBoardList;
    Handle<DudavIzave> gSnake;
    // Where the finishing steps would lead.
    std::string toScene;

    // Replaces the row of that id or appends it. Neither form sorts.
    void SetLeaderBoard(leaderBoard row);
    void SetLeaderBoard(int index, int diamond) { currentLeaderBoardList.at(index).diamond = diamond; }
    // Most diamonds first; equals keep their order.
    void SortLeaderboard();
    void RemovePlayerRank(std::uint8_t id);

    // For a slot that is not listed these give null, "" and 0. The row is valid until the list changes.
    static const leaderBoard* GetleaderBoardByID(std::uint8_t id);
    static std::string GetNicknameByID(std::uint8_t id);
    static int GetRankByID(std::uint8_t id);
    static int GetRank();

    static Color ColorTransformer(const std::array<std::uint8_t, 4>& bytes);
    // Puts a widget's upper left corner on a pixel of a design sheet whose y runs down and whose middle is the
    // canvas's origin. Halves of sizes are taken in whole units. Gives the position on its canvas.
    static Vec3 DesignSpace2WidgetSpace(Widget& widget, const Vec2& position, glm::ivec2 sheet = {1920, 1080});
    static Vec3 WidgetRootSpace(const Widget& widget);

    void setCamFadeOff();
    void FinishToLobby() { setCamFadeOff(), toScene = "Lobby"; }
    void FinishPlayAgain() { setCamFadeOff(), toScene = "WaittingReturnGame"; }

    void OnCreated() override { _ = this; }
};

} // namespace Vyperon
