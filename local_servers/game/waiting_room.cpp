/*
 * Gathers clients and computer players into numbered seats and counts down to their match. The
 * seat list and secondsLeft_ are the whole changing state: the count locks the room at zero and
 * makes the match due one second later. Joining, leaving and readying may change both, and then
 * send the new list to the seated clients. Step lowers the count, adds computer players as the
 * shown second changes and, at the lock, sends the final list before the call to the arena.
 */
#include "local_servers/game/waiting_room.h"

#include "engine/math/random.h"

namespace Vyperon::LocalServers {
namespace {

constexpr int kRaidCapacity = 10;
constexpr float kAllReadySeconds = 3;
constexpr float kLockedSeconds = 1;
constexpr int kComputersASecond = 2;
constexpr const char* kComputerNames[] = {"Noodle",  "Zigzag", "Pretzel", "Slinky", "Mochi",  "Biscuit",
                                          "Wiggles", "Comet",  "Pickle",  "Ribbon", "Tango",  "Doodle",
                                          "Pepper",  "Twirl",  "Maple",   "Fizz",   "Boogie", "Pebble"};

} // namespace

WaitingRoom::WaitingRoom(int id, RoomKind kind, const GameOptions& options, const TableSet& tables)
    : id(id), kind(kind), options_(options), tables_(tables), secondsLeft_(options.countDownSeconds) {}

// Names of computer players do not count, because Join removes such a player in favour of the
// client.
bool WaitingRoom::HasClientNamed(const std::string& name) const {
    return std::ranges::any_of(seats_, [&](const Seat& seat) { return seat.session && seat.name == name; });
}

bool WaitingRoom::IsDue() const {
    return secondsLeft_ <= -kLockedSeconds;
}

int WaitingRoom::ClientCount() const {
    return static_cast<int>(std::ranges::count_if(seats_, [](const Seat& seat) { return seat.session != nullptr; }));
}

int WaitingRoom::SecondsLeft() const {
    // Rounds up, so 2.1 seconds show as 3; a locked room, at -0.4 for example, shows 0.
    return std::max(0, static_cast<int>(std::ceil(secondsLeft_)));
}

VyperPacket::RoomPacket WaitingRoom::ToPacket() const {
    return {static_cast<std::uint8_t>(kind.type), id, kind.price, static_cast<int>(seats_.size()), Capacity()};
}

void WaitingRoom::Join(Session& session) {
    // A computer player makes way: one of the same name, or any once the room is filled.
    const std::string& name = session.entrant->name;
    // Needs session.entrant to be set and no client of that name to be seated, since the erase
    // goes by name alone. In a room filled to 8, one computer player leaves and the count stays at
    // 8.
    if (std::erase_if(seats_, [&](const Seat& seat) { return seat.name == name; }) == 0 && SeatsToFill() <= 0)
        if (const auto computer = std::ranges::find_if(seats_, [](const Seat& seat) { return !seat.session; });
            computer != seats_.end())
            seats_.erase(computer);
    AddSeat({.name = name, .skinID = session.entrant->skinID, .session = &session});
    session.room = this;
    // A latecomer needs a moment to bring the room up before it is sent on.
    secondsLeft_ = std::max(secondsLeft_, std::min<float>(kAllReadySeconds, options_.countDownSeconds));
    SendPeers();
}

void WaitingRoom::Leave(Session& session) {
    std::erase_if(seats_, [&](const Seat& seat) { return seat.session == &session; });
    session.room = nullptr;
    // Computer players do not stay on alone. With the seats cleared, Step returns early, so the
    // count-down rests at its full length until somebody joins.
    if (ClientCount() == 0) {
        seats_.clear();
        secondsLeft_ = static_cast<float>(options_.countDownSeconds);
    }
    SendPeers();
}

void WaitingRoom::SetReady(const Session& session, bool isReady) {
    SeatOf(session).isReady = isReady;
    // Computer players are never marked ready and are passed over here. The minimum only shortens
    // the wait: 20 seconds become 3, but 2 stay 2.
    if (std::ranges::all_of(seats_, [](const Seat& seat) { return seat.isReady || !seat.session; }))
        secondsLeft_ = std::min(secondsLeft_, kAllReadySeconds);
    SendPeers();
}

void WaitingRoom::ShowEmoticon(const Session& session, const std::string& emoticon) {
    SendToAll(EServerLobbyCode::Emoticon, {{1, std::vector<Value>{int{SeatOf(session).slot}, emoticon}}});
}

void WaitingRoom::Step(float seconds) {
    if (seats_.empty())
        return;
    const int shownBefore = static_cast<int>(std::ceil(secondsLeft_));
    secondsLeft_ -= seconds;
    const int shown = static_cast<int>(std::ceil(secondsLeft_));
    // Goes on only when the shown number changes: 2.05 to 1.95 turns 3 into 2. A count that
    // already showed 0 stops here, so the lock below is announced once.
    if (shown == shownBefore || shownBefore <= 0)
        return;

    // The last list names everyone who will be in the match.
    for (int added = 0; SeatsToFill() > 0 && (added < kComputersASecond || IsLocked()); ++added)
        AddComputer();
    // SendPeers is silent in a locked room, so the final list is sent directly, ahead of the order
    // to leave.
    if (IsLocked()) {
        SendToAll(EServerLobbyCode::AllPeers, PeerValues());
        SendToAll(EServerLobbyCode::PrepareToArena);
    }
    SendPeers();
}

int WaitingRoom::Capacity() const {
    return kind.IsRaid() ? std::min(options_.roomCapacity, kRaidCapacity) : options_.roomCapacity;
}

// A raid is for players only: computer players would not know what to defend.
int WaitingRoom::SeatsToFill() const {
    // Goes negative when more clients than fillTo are seated, so callers compare with zero: 8
    // seats and a fillTo of 6 give -2.
    return kind.IsRaid() ? 0 : std::min(options_.fillTo, Capacity()) - static_cast<int>(seats_.size());
}

Seat& WaitingRoom::SeatOf(const Session& session) {
    // The session must hold a seat here, as the result of the search is dereferenced unchecked.
    return *std::ranges::find_if(seats_, [&](const Seat& seat) { return seat.session == &session; });
}

// Seats stay sorted by slot, and a new one takes the first gap.
void WaitingRoom::AddSeat(Seat seat) {
    // With slots 0, 1 and 3 taken, the loop stops at index 2, where slot 3 sits, and the new seat
    // goes in before it as slot 2.
    while (seat.slot < seats_.size() && seats_[seat.slot].slot == seat.slot)
        ++seat.slot;
    const auto place = seats_.begin() + seat.slot;
    seats_.insert(place, std::move(seat));
}

void WaitingRoom::AddComputer() {
    std::string name;
    // Draws again until no seat has the name, because clients recognise their own seat by name.
    do
        name = fmt::format("{}{}", Random::Pick(kComputerNames), Random::Range(1, 100));
    while (std::ranges::count(seats_, name, &Seat::name) != 0);
    AddSeat({.name = name, .skinID = Random::Pick(tables_.Snake.GetAllRows()).ID});
}

Payload WaitingRoom::PeerValues() const {
    std::vector<VyperPacket::PlayerPacket> players;
    for (const Seat& seat : seats_)
        players.push_back({seat.slot, seat.skinID, seat.name, seat.isReady, kind.price});
    // Key 0 is left out, as SendLobby puts the lobby code there.
    return {{1, std::move(players)}, {2, SecondsLeft()}, {3, id}};
}

void WaitingRoom::SendPeers() const {
    if (!IsLocked())
        SendToAll(EServerLobbyCode::AllPeers, PeerValues());
}

void WaitingRoom::SendToAll(EServerLobbyCode code, const Payload& values) const {
    for (const Seat& seat : seats_)
        if (seat.session)
            seat.session->SendLobby(code, values);
}

} // namespace Vyperon::LocalServers
