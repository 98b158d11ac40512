/*
 * Holds the leaderboard as a list whose order is the ranking: a rank is a row's position plus one,
 * so it reflects the diamonds only after SortLeaderboard has run. The static lookups read the
 * current instance and all build on GetRankByID. The remaining helpers convert colours and
 * positions between a design sheet, a widget and its canvas.
 */
#include "match/world/game_play_statistics.h"

#include "engine/ui/widget.h"
#include "render/camera_effect.h"

namespace Vyperon {
namespace {

SceneObject& CanvasOf(const Widget& widget) {
    const auto* canvas = widget.Object().GetInParents<Canvas>();
    if (!canvas)
        throw std::logic_error("the widget is on no canvas");
    return canvas->Object();
}

} // namespace

void GamePlayStatistics::SetLeaderBoard(leaderBoard row) {
    const auto known = std::ranges::find(currentLeaderBoardList, row.id, &leaderBoard::id);
    (known != currentLeaderBoardList.end() ? *known : currentLeaderBoardList.emplace_back()) = std::move(row);
}

void GamePlayStatistics::SortLeaderboard() {
    // Rows with equal diamonds count as sorted, so 5, 5, 3 returns here and listeners are not told
    // of a change.
    if (std::ranges::is_sorted(currentLeaderBoardList, std::greater(), &leaderBoard::diamond))
        return;
    std::ranges::stable_sort(currentLeaderBoardList, std::greater(), &leaderBoard::diamond);
    Event_currentLeaderBoardChange.Raise();
}

void GamePlayStatistics::RemovePlayerRank(std::uint8_t id) {
    // The rows behind the removed one each move up a rank, without the change event.
    std::erase_if(currentLeaderBoardList, [id](const leaderBoard& row) { return row.id == id; });
}

const GamePlayStatistics::leaderBoard* GamePlayStatistics::GetleaderBoardByID(std::uint8_t id) {
    const int rank = GetRankByID(id);
    return rank > 0 ? &_->currentLeaderBoardList[rank - 1] : nullptr;
}

std::string GamePlayStatistics::GetNicknameByID(std::uint8_t id) {
    const leaderBoard* row = GetleaderBoardByID(id);
    return row ? row->nickname : "";
}

int GamePlayStatistics::GetRankByID(std::uint8_t id) {
    // With no leaderboard in the scene, each slot counts as unlisted.
    if (!_)
        return 0;
    const std::vector<leaderBoard>& rows = _->currentLeaderBoardList;
    const auto row = std::ranges::find(rows, id, &leaderBoard::id);
    return row == rows.end() ? 0 : static_cast<int>(row - rows.begin()) + 1;
}

int GamePlayStatistics::GetRank() {
    return _ && _->gSnake ? GetRankByID(_->gSnake->playerID) : 0;
}

Color GamePlayStatistics::ColorTransformer(const std::array<std::uint8_t, 4>& bytes) {
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

Vec3 GamePlayStatistics::DesignSpace2WidgetSpace(Widget& widget, const Vec2& position, glm::ivec2 sheet) {
    // A 101 by 50 widget on the default sheet gives (50, 25) - (960, 540) = (-910, -515). For
    // position (100, 40) the sum is (-810, -475), and turning y upwards makes it (-810, 475).
    const Vec2 toMiddle(glm::ivec2(widget.Size()) / 2 - sheet / 2);
    const Vec3 place((position + toMiddle) * Vec2(1, -1), 0);
    widget.Object().SetPosition(CanvasOf(widget).TransformPoint(place));
    return place;
}

Vec3 GamePlayStatistics::WidgetRootSpace(const Widget& widget) {
    return CanvasOf(widget).InverseTransformPoint(widget.Object().Position());
}

void GamePlayStatistics::setCamFadeOff() {
    CameraEffect::FadeOut();
}

} // namespace Vyperon
