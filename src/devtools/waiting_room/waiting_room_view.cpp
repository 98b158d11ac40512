/*
 * Shows the stub room on screen and offers buttons to enter and leave it. The view owns a share of
 * the room, publishes it as the game system's waiting room and listens to its events. Those events
 * update a copy of the places, the stage and the seconds, and OnFrame draws from that copy. On
 * destruction the view withdraws the room again.
 */
#include "devtools/waiting_room/waiting_room_view.h"

#include "engine/ui/immediate_gui.h"
#include "userserver/session/game_system.h"
#include "userserver/session/world.h"

namespace Vyperon {
namespace {

constexpr int kColumns = 4;
constexpr float kLeft = 60, kTop = 240, kCellWidth = 440, kCellHeight = 100, kGap = 20;

} // namespace

void StubWaitingRoomView::OnCreated() {
    room_ = std::make_shared<StubWaitingRoom>();
    if (const Handle<GameSystem> system = World::GameSystem())
        system->WaitingRoomCommand = room_;
    room_->OnEnterWaitingRoom.Add(this, &StubWaitingRoomView::Entered);
    room_->OnJoinPlayer.Add(this, [this](int index, const IWaitingRoom::JoinPlayer& player) {
        places_[index] = {player, "joined"};
    });
    room_->OnQuitPlayer.Add(this, [this](int index) { places_.erase(index); });
    // The room names only places it has announced through entering or joining, so the entry
    // already exists here.
    room_->OnEmoticon.Add(this,
                          [this](int index, int icon) { places_[index].doing = fmt::format("emoticon {}", icon); });
    room_->OnNotifyUseItem.Add(this,
                               [this](int index, const std::string& item) { places_[index].doing = "uses " + item; });
    room_->OnCountDown.Add(this, [this](float secondsLeft) { secondsLeft_ = secondsLeft; });
    room_->OnReadyMode.Add(this, [this] { stage_ = "Ready"; });
    room_->OnEnterGameRoom.Add(this, [this] { stage_ = "Match entered"; });
}

void StubWaitingRoomView::Entered(int total, int ownIndex, const IWaitingRoom::Players& players) {
    total_ = total;
    places_.clear();
    for (const auto& [index, player] : players)
        places_[index] = {player, index == ownIndex ? "you" : ""};
    // Read from the room, since entering at, say, 5 seconds is already past the mark and fires no
    // ready event.
    stage_ = room_->IsReady() ? "Ready" : "Waiting";
}

void StubWaitingRoomView::OnFrame() {
    ImmediateGui::Label(
        {kLeft, 40, 1800, 50},
        "Waiting room without a server. Keys: J join, Q leave, E emoticon, I item, C count-down to 1 s, "
        "R count-down to 10 s");
    if (ImmediateGui::Button({kLeft, 120, 200, 80}, "Enter"))
        room_->EnterWaitingRoom({}, 0);
    if (ImmediateGui::Button({kLeft + 220, 120, 200, 80}, "Leave")) {
        room_->QuitWaitingRoom();
        // Quitting raises no event, so the stage is set by hand.
        stage_ = "Outside";
    }
    if (room_->PlayerIndex() < 0)
        return ImmediateGui::Label({kLeft + 460, 120, 900, 80}, "Outside the room: press Enter");
    ImmediateGui::Label({kLeft + 460, 120, 1300, 80},
                        fmt::format("{}: {} of {} places, {:.1f} s", stage_, places_.size(), total_, secondsLeft_));
    for (int index = 0; index < total_; ++index) {
        // Places run row by row: index 6 is column 2 of row 1, at x = 60 + 2 * 460 = 980 and y =
        // 240 + 120 = 360.
        const float x = kLeft + static_cast<float>(index % kColumns) * (kCellWidth + kGap);
        const float y = kTop + static_cast<float>(index / kColumns) * (kCellHeight + kGap);
        // Looked up with find, because operator[] would add the empty place and raise the count
        // shown above.
        const auto place = places_.find(index);
        const std::string text = place == places_.end() ? fmt::format("{}  empty", index)
                                                        : fmt::format("{}  {} {}  {}", index, place->second.player.Name,
                                                                      place->second.player.SkinID, place->second.doing);
        ImmediateGui::Label({x, y, kCellWidth, kCellHeight}, text);
    }
}

void StubWaitingRoomView::OnDestroyed() {
    // Withdraws only its own room; one that has been put in its place since then stays.
    if (const Handle<GameSystem> system = World::GameSystem(); system && system->WaitingRoomCommand == room_)
        system->WaitingRoomCommand = nullptr;
    room_.reset();
}

} // namespace Vyperon
