/*
 * Plays the server's part in a waiting room: it fills the places, reacts to released keys and runs
 * the count-down, telling listeners through the fire calls. A driver object that outlives scene
 * loads calls Update each frame. Nothing happens until EnterWaitingRoom sets the own index, and
 * quitting sets it back to -1. The player map and the count-down are the shared state; the
 * count-down also decides whether players may still join or leave.
 */
#include "devtools/waiting_room/stub_waiting_room.h"

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"
#include "userserver/account/account.h"

#include <numeric>

namespace Vyperon {
namespace {

constexpr int kOwnIndex = 2;
constexpr int kRandomPlayers = 9;
constexpr int kEmoticons = 5;
constexpr float kLongestCountDown = 60;

// Over each three minutes of the clock: 60 seconds in the first and the last minute, 0 to 60 in between.
float CountDownFromClock() {
    // At 4 minutes 30 past the hour this is 270 % 180 = 90, which leaves 30 seconds. An hour holds
    // exactly 20 cycles, so the hour can be ignored.
    const DateTime now = DateTime::Now();
    const int inCycle = (now.Minute() * 60 + now.Second()) % 180;
    const int left = inCycle - 60;
    return left >= 0 && left <= 60 ? static_cast<float>(left) : kLongestCountDown;
}

int ClockMillisecond() {
    return static_cast<int>(DateTime::Now().Ticks() / (TimeSpan::kTicksPerSecond / 1000) % 1000);
}

} // namespace

StubWaitingRoom::StubWaitingRoom() : mAllRoomIndex(TotalPlayerCount) {
    std::iota(mAllRoomIndex.begin(), mAllRoomIndex.end(), 0);
    SceneObject& driver = SceneObject::Create("StubWaitingRoomObj");
    driver.KeepAcrossScenes();
    driver.Add<UpdateObj>().Room = this;
    driver_ = &driver;
}

StubWaitingRoom::~StubWaitingRoom() {
    if (driver_)
        driver_->Destroy();
}

// The counter is not reset on entering, so IDs stay distinct across visits: the first visit hands
// out 0 to 11, the next goes on from there.
IWaitingRoom::JoinPlayer StubWaitingRoom::NextPlayer(std::string skin, std::string name, std::string icon) {
    return {.ID = mIDGeneator++, .SkinID = std::move(skin), .Name = std::move(name), .Icon = std::move(icon)};
}

IWaitingRoom::JoinPlayer StubWaitingRoom::RandomPlayer() {
    return NextPlayer("S038", fmt::format("Player{0}", ClockMillisecond()), "");
}

void StubWaitingRoom::EnterWaitingRoom(const std::string&, int) {
    mPlayers.clear();
    mPlayers[0] = NextPlayer("S002", "Player1", "Player1Icon");
    mPlayers[1] = NextPlayer("S017", "Player2", "Player2Icon");
    // Without a login the local player has no name.
    const AccountInfo info = Account::mAccount ? Account::mAccount->Info : AccountInfo{};
    JoinPlayer self = NextPlayer("S029", info.Name, info.Icon);
    self.IsSelf = true;
    mPlayers[kOwnIndex] = std::move(self);
    for (int place = kOwnIndex + 1; place <= kOwnIndex + kRandomPlayers; ++place)
        mPlayers[place] = RandomPlayer();
    mPlayerIndex = kOwnIndex;
    mCountDownTime = CountDownFromClock();
    // Fired last, because listeners may ask the room for its count-down and players.
    fireOnEnterWaitingRoom(TotalPlayerCount, mPlayerIndex, mPlayers);
}

std::optional<int> StubWaitingRoom::RandomOtherIndex() const {
    std::vector<int> others;
    for (const auto& [index, player] : mPlayers)
        if (index != mPlayerIndex)
            others.push_back(index);
    if (others.empty())
        return std::nullopt;
    return Random::Pick(others);
}

void StubWaitingRoom::Update() {
    // Outside the room the keys and the count-down rest.
    if (mPlayerIndex < 0)
        return;
    if (Input::KeyReleased("C"))
        mCountDownTime = 1;
    if (Input::KeyReleased("E"))
        if (const auto other = RandomOtherIndex())
            fireEmoticon(*other, Random::Range(0, kEmoticons));
    if (Input::KeyReleased("I"))
        if (const auto other = RandomOtherIndex())
            fireNotifyUseItem(*other, Random::Pick(mItemIDs));
    if (Input::KeyReleased("R"))
        mCountDownTime = ReadyTime;
    if (Input::KeyReleased("J")) {
        // A refused join ends the step, so the count-down does not move in that frame.
        if (IsPlayerFull())
            return Log::Warning("Player Full");
        if (IsReady())
            return Log::Warning("In ready.");
        Join();
    }
    if (Input::KeyReleased("Q") && mPlayers.size() > 1 && !IsReady())
        Quit();
    CountDown();
}

void StubWaitingRoom::Join() {
    // Takes the lowest free place. Update has ruled out a full room, so the search finds one and
    // the iterator can be dereferenced.
    const auto place = std::ranges::find_if(mAllRoomIndex, [this](int index) { return !mPlayers.contains(index); });
    const JoinPlayer& player = mPlayers[*place] = RandomPlayer();
    fireJoinPlayer(*place, player);
    // Filling the last place shortens the wait to ReadyTime.
    if (IsPlayerFull() && !IsReady())
        mCountDownTime = ReadyTime;
}

void StubWaitingRoom::Quit() {
    if (const auto other = RandomOtherIndex()) {
        mPlayers.erase(*other);
        fireQuitPlayer(*other);
    }
}

void StubWaitingRoom::CountDown() {
    const float before = mCountDownTime;
    mCountDownTime = before - Time::Delta();
    fireCountDown(mCountDownTime);
    // Comparing the values before and after the step fires the event once, on the frame that
    // crosses the mark: 10.01 to 9.99 does, 9.99 to 9.97 does not. A count-down set to exactly 10
    // counts as not yet crossed.
    if (before >= ReadyTime && mCountDownTime < ReadyTime)
        fireReadyMode();
    if (before >= 0 && mCountDownTime < 0)
        fireEnterGameRoom();
}

} // namespace Vyperon
