/*
 * Plays one match, from the seats of a waiting room to the payout. The constructor charges the
 * entry fees and places the snakes, then Step waits for the clients to load and to be ready before
 * StepPlay runs the arena, the combat and the state packet of each tick. Stake divides the price
 * of a room between a snake and the common pot, and Settle pays out both when the time is up.
 * Remove closes the fee of a player who goes early, except that a live player's lost link leaves
 * it in absentees_ until the results.
 */
#include "local_servers/game/match.h"

#include "engine/core/log.h"
#include "foundation/math/exmath_engine.h"
#include "network/packets/direction.h"

namespace Vyperon::LocalServers {
namespace {

using ERebirth = ClientGameCode::ERebirth;
using ExMath_Engine::ToExMath;
using VyperPacket::EServerGameCode;

constexpr int kPotSharePercent = 20;
constexpr float kStartRadius = 10;
constexpr float kFinalBoundary = 10;
constexpr float kCalmShareOfMatch = 0.15f;
constexpr float kFoodNewsSeconds = 10;
// A death has to play out on the clients first.
constexpr float kLeastDeadSeconds = 1.5f;
constexpr float kFreeReviveSeconds = 20;

// Clients give up after 20 s without a clock, so those that have answered wait less than that for the others.
constexpr float kLoadingGraceSeconds = 12;
// Both graces count from the first answer in their phase.
constexpr float kReadyGraceSeconds = 4;
// Counts from the start of the phase, so it also cuts short a grace that began late. If nobody has
// answered by then, all players are removed.
constexpr float kNobodyAnswersSeconds = 120;

} // namespace

Match::Match(const WaitingRoom& room, const GameOptions& options, const TableSet& tables, Ledger& ledger)
    : kind_(room.kind), lengthSeconds_(static_cast<float>(options.matchSeconds)),
      sendsServerObjects_(options.sendsServerObjects), ledger_(ledger), arena_(kind_.IsRaid()) {
    const std::vector<Seat>& seats = room.Seats();
    // A raid's party starts on one ring; elsewhere each snake is born in free space, away from those born before it.
    for (std::size_t i = 0; i < seats.size(); ++i)
        Admit(seats[i], kind_.IsRaid() ? Along(360.0f * i / seats.size() - 90) * kStartRadius : arena_.FreeSpot());
    // Made after the seats are admitted, so that the arena and playerSlots_ are filled when it
    // starts. The callback is its way to send text to the players.
    combat_.emplace(arena_, tables, playerSlots_, kind_.IsRaid(), [this](const std::string& text) {
        Broadcast(EOperationCode::GameLogic, {{EServerGameCode::PureData, text}});
    });
    // A raid's monsters take no place in the ranking.
    for (Snake& snake : arena_.Snakes())
        if (snake.isMonster)
            snake.speedShare = static_cast<float>(options.monsterSpeedPercent) / 100;
        else
            ranking_.push_back(snake.slot);
    // Waits until all snakes are in the arena, since each client gets its own slot together with
    // the list of all gamers.
    for (const Player& player : players_)
        player.session->Send(EOperationCode::ToArena,
                             {{EServerToArenaCode::EnterArena, VyperPacket::EnterArenaPacket{player.slot, Gamers()}}});
}

Match::~Match() {
    // Entries are left only when the match goes before Settle has emptied the list.
    for (const auto& [fee, outcome] : absentees_)
        ledger_.Release(fee);
}

void Match::Admit(const Seat& seat, const Vec3& position) {
    if (Session* session = seat.session) {
        // Cleared before the charge, so that a client that cannot pay is back in the lobby and
        // does not point at a room that Tick is about to remove.
        session->room = nullptr;
        try {
            // The charge comes before anything is entered. When it throws, the seat gets neither a
            // player nor a snake.
            players_.push_back({session, seat.slot, ledger_.ChargeEntry(session->entrant->account, kind_)});
        } catch (const std::exception& error) {
            // The next room list takes the client out of its waiting room.
            return session->SendError(ECode::InputError_EntranceFee, error.what());
        }
        playerSlots_.push_back(seat.slot);
        // The session keeps this address, so a match must not move; the server holds its matches
        // in a list.
        session->match = this;
        // Commands that still arrive after the match are then ignored instead of refused.
        session->knowsItsMatchIsOver = true;
    } else {
        computers_.emplace_back(seat.slot);
    }
    Snake& snake = arena_.Add(seat.slot, SkinNumber(seat.skinID));
    arena_.Birth(snake, position);
    Stake(snake);
}

void Match::Stake(Snake& snake) {
    // The players of a raid are one side, with no leader to take a pot: each is paid what the results show it carries.
    const int share = kind_.IsRaid() ? 0 : kind_.price * kPotSharePercent / 100;
    pot_ += share;
    snake.diamonds += kind_.price - share;
}

Match::Player& Match::PlayerOf(const Session& session) {
    // The session must be a player of this match. Callers that go by session.match meet this, as
    // it is set and cleared along with the entry in players_.
    return *std::ranges::find_if(players_, [&](const Player& player) { return player.session == &session; });
}

void Match::OnArenaMessage(const Session& session, const Payload& payload) {
    // An answer counts only in its own phase, so a late loading report is not taken for Ready.
    // Once 100 percent has been reported, a lower figure does not undo it.
    if (phase_ == Phase::Loading && payload.Contains(EClientToArenaCode::LoadingPercent))
        PlayerOf(session).hasAnswered |= payload.Get<std::uint8_t>(EClientToArenaCode::LoadingPercent) >= 100;
    else if (phase_ == Phase::Readying && payload.Contains(EClientToArenaCode::Ready))
        PlayerOf(session).hasAnswered = true;
}

void Match::OnCommand(const Session& session, const Payload& payload) {
    using Controller::Direction;
    Player& player = PlayerOf(session);
    Snake& snake = *arena_.Find(player.slot);
    const auto command = payload.Get<std::uint8_t>(0);
    // A client repeats no heading, so one given before the start counts.
    if (command == ClientGameCode::DIRECTION && payload.Get<std::uint8_t>(1) < Direction::kCount)
        snake.wantedHeading = Direction::GetAngle(static_cast<Direction::D32>(payload.Get<std::uint8_t>(1)));
    // All commands but the heading are dropped until play begins.
    if (phase_ != Phase::Running)
        return;

    switch (command) {
    case ClientGameCode::Rebirth:
        // Tested as a number before the cast, so that Revive and the ledger see only kinds within
        // the range.
        if (const int kind = payload.Get<int>(1); kind < 0 || kind > static_cast<int>(ERebirth::Resource))
            throw PayloadError("There is no such kind of rebirth.");
        // The wish is merely noted here. Revive grants it in a later step, and a newer wish
        // replaces an older one.
        if (!snake.isAlive)
            player.wantedRebirth = static_cast<ERebirth>(payload.Get<int>(1));
        return;
    case ClientGameCode::SKILL:
        return UseMovementSkill(snake, static_cast<VyperPacket::Skill::Category>(payload.Get<std::uint8_t>(1)));
    case ClientGameCode::Broadcast:
        return Broadcast(EOperationCode::GameLogic, {{EServerGameCode::Broadcast, payload.Get<std::string>(1)}});
    case ClientGameCode::PureData:
        // The slot comes from the session, so a client cannot speak for another player's snake
        // through this argument.
        return combat_->Receive(player.slot, payload.Get<std::string>(1));
    }
}

// Invisibility is not given on request: it would make a snake immortal.
void Match::UseMovementSkill(Snake& snake, VyperPacket::Skill::Category skill) {
    using enum VyperPacket::Skill::Category;
    // SpeedDown and Dive both end speeding, because only SpeedUp makes the condition true, and
    // then only for a live snake.
    if (skill == Jump)
        snake.Jump();
    else if (skill == SpeedUp || skill == SpeedDown || skill == Dive)
        snake.isSpeeding = snake.isAlive && skill == SpeedUp;
}

void Match::Remove(Session& session, Departure departure) {
    // A copy, because the entry in players_ is erased below while its fee and slot are still in
    // use.
    const Player player = PlayerOf(session);
    Snake& snake = *arena_.Find(player.slot);
    // Taken now, while the snake is still in the arena. Rank, payout and tickets stay 0.
    const Outcome left{.kind = kind_, .skinID = session.entrant->skinID, .tally = snake.tally};
    Log::Guarded("A fee was not closed", [&] {
        // Before play the fee is refunded. In play it is settled at once, without a payout, for a
        // player who left, is dead or was revived earlier. A player whose link broke while still
        // on the first life waits for the end of the match.
        if (phase_ != Phase::Running)
            ledger_.Refund(player.fee);
        else if (departure == Departure::Left || !snake.isAlive || player.wasKnockedOut)
            ledger_.Settle(player.fee, left);
        else
            absentees_.emplace_back(player.fee, left);
    });
    if (phase_ != Phase::Running) {
        // Takes back what Stake put in. In a room at 50 the snake still carries 40, so 50 - 40 =
        // 10 leaves the pot; in a raid the difference is 0.
        pot_ -= kind_.price - snake.diamonds;
        snake.diamonds = 0;
    }

    // The reference snake must not be used after this.
    arena_.Remove(player.slot);
    // Kept until the next packet that tells the clients which slots are gone.
    removedSlots_.push_back(player.slot);
    // SendState and Settle look up each ranked slot in the arena, so a slot must leave the ranking
    // together with its snake.
    std::erase(ranking_, player.slot);
    std::erase(playerSlots_, player.slot);
    std::erase_if(players_, [&](const Player& each) { return each.slot == player.slot; });
    session.match = nullptr;
}

void Match::Step(float seconds) {
    // Needed during the handshake too, as the fees were charged in the constructor.
    ledger_.KeepStakes();
    phaseSeconds_ += seconds;
    if (phase_ == Phase::Running)
        StepPlay(seconds);
    else
        StepHandshake(seconds);
}

void Match::StepHandshake(float seconds) {
    if (std::ranges::any_of(players_, &Player::hasAnswered))
        secondsSinceFirstAnswer_ += seconds;
    const float graceSeconds = phase_ == Phase::Loading ? kLoadingGraceSeconds : kReadyGraceSeconds;
    // The wait ends when all have answered, when the grace since the first answer is used up, or
    // at the overall limit.
    if (!std::ranges::all_of(players_, &Player::hasAnswered) && secondsSinceFirstAnswer_ < graceSeconds &&
        phaseSeconds_ < kNobodyAnswersSeconds)
        return;

    // Walks a copy, because Remove erases from players_.
    for (const Player& player : std::vector(players_)) {
        if (!player.hasAnswered) {
            player.session->Send(EOperationCode::ToArena, {{EServerToArenaCode::KickOff, "Too slow to load"}});
            player.session->SendError(ECode::NoJoinRoom, "The match has started without you.");
            // The phase is not Running yet, so this refunds the fee although the departure is
            // Left.
            Remove(*player.session, Departure::Left);
        }
    }
    if (phase_ == Phase::Loading) {
        // The exchange empties the list, so the first state packet does not name these slots
        // again. Those removed while readying go out with that packet.
        Broadcast(EOperationCode::ToArena,
                  {{EServerToArenaCode::DeleteArenaPlayers, std::exchange(removedSlots_, {})}});
        Broadcast(EOperationCode::ToArena, {{EServerToArenaCode::StartReady, true}});
        EnterPhase(Phase::Readying);
    } else {
        Broadcast(EOperationCode::GameLogic, {{EServerGameCode::GameStart, true}});
        EnterPhase(Phase::Running);
    }
}

void Match::EnterPhase(Phase phase) {
    phase_ = phase;
    // From the start of Running, phaseSeconds_ is the time played, which the boundary, the
    // countdown and the end of the match go by.
    phaseSeconds_ = secondsSinceFirstAnswer_ = 0;
    // Loading and readying share this flag, so without the reset the second wait would end at
    // once.
    for (Player& player : players_)
        player.hasAnswered = false;
}

void Match::StepPlay(float seconds) {
    // The span from 15 percent of the match to its end is mapped onto the way from the full radius
    // to kFinalBoundary. In a match of 300 s the closing starts at 45 s and is half done at 172.5
    // s. A raid's boundary is left alone.
    if (!kind_.IsRaid())
        arena_.boundary = Math::Lerp(Arena::kRadius, kFinalBoundary,
                                     Math::InverseLerp(kCalmShareOfMatch, 1, phaseSeconds_ / lengthSeconds_));
    // Revivals and the computers' turns come before the arena moves, and SendState comes last, so
    // the packet shows the outcome of this step.
    for (Player& player : players_)
        Revive(player);
    for (ComputerPlayer& computer : computers_)
        computer.Step(arena_, seconds);
    arena_.Step(seconds);
    combat_->Step(seconds);
    secondsSinceFoodNews_ += seconds;
    SendState();
    // Has to follow SendState, which has just sorted the ranking that Settle reads its places
    // from.
    if (phaseSeconds_ >= lengthSeconds_)
        Settle();
}

// A wish waits until it is due, and is paid for only when it is granted.
void Match::Revive(Player& player) {
    Snake& snake = *arena_.Find(player.slot);
    // A wish left from an earlier death must not be granted, and charged, at the next one.
    if (snake.isAlive)
        player.wantedRebirth.reset();
    const bool isFree = player.wantedRebirth == ERebirth::Free;
    if (!player.wantedRebirth || snake.seconds < (isFree ? kFreeReviveSeconds : kLeastDeadSeconds))
        return;
    try {
        // The exchange clears the wish before the charge is tried, so a refusal is reported once
        // and not again in each step. The client has to ask anew.
        ledger_.ChargeRevive(player.session->entrant->account, kind_, *std::exchange(player.wantedRebirth, {}));
    } catch (const Refusal& refusal) {
        return player.session->SendError(refusal.code, refusal.what());
    }
    arena_.Birth(snake, arena_.FreeSpot());
    // From now on a lost link is settled at once in Remove instead of waiting for the results.
    player.wasKnockedOut = true;
    // A paid revival stakes the full price again, pot share included; a free one adds no diamonds
    // to either.
    if (!isFree)
        Stake(snake);
}

void Match::SendState() {
    // The sort is stable, so snakes with equal diamonds keep their order from the last packet and
    // do not swap places back and forth.
    std::ranges::stable_sort(ranking_, std::greater(), [this](Slot slot) { return arena_.Find(slot)->diamonds; });

    Payload state{{VyperPacket::kPacketNumberKey, ++packetNumber_}};
    if (!removedSlots_.empty())
        state.Set(EServerGameCode::RMGamer, std::exchange(removedSlots_, {}));
    VyperPacket::GamersPacket gamers;
    gamers.Gamers = Gamers();
    state.Set(EServerGameCode::GamerInfo, std::move(gamers));
    // Food is sent when it has changed. After 10 s without news an empty packet goes out instead.
    if (auto food = arena_.TakeFoodChanges(); food || secondsSinceFoodNews_ >= kFoodNewsSeconds) {
        state.Set(EServerGameCode::DropItem, std::move(food).value_or(VyperPacket::DropItemPacket()));
        secondsSinceFoodNews_ = 0;
    }
    if (GameEvents events = arena_.TakeEvents(); !events.empty())
        state.Set(EServerGameCode::GameEvent, std::move(events));
    state.Set(EServerGameCode::Environment, VyperPacket::EnvironmentPacket{arena_.boundary});
    state.Set(EServerGameCode::Bonuspot, pot_);
    // Rounded up, so 0.3 s left shows as 1, and held at 0 once the time has run out.
    state.Set(EServerGameCode::CountDown, std::max(0, static_cast<int>(std::ceil(lengthSeconds_ - phaseSeconds_))));
    state.Set(EServerGameCode::GameTime, phaseSeconds_);
    if (sendsServerObjects_)
        state.Set(EServerGameCode::GoDebug, ServerObjects());
    Broadcast(EOperationCode::GameLogic, std::move(state));
}

// In ascending id order: the bumpers from 1, the heads of live snakes from 100 and their bodies' boxes from 400. Shapes
// are of unit size and scaled, since a client builds an object's shape only when it first sees it.
VyperGame::Gaming::SimpleGame::SimpleGODebugPacket Match::ServerObjects() const {
    using namespace VyperGame::Gaming::SimpleGame;
    // The snake in slot 3 has its head at 103 and its body at 403.
    constexpr int kHeads = 100, kBodies = 400;
    // Half a unit each way gives a box of side 1, which is why the body's half size is doubled for
    // its scale.
    const CollisionData ball(1.0f), box(ToExMath(Vec3(0.5f)));
    const auto object = [](int goid, const CollisionData& shape, const Vec3& position, const Vec3& scale) {
        return SimpleGODebugData{
            .goid = goid, .colData = shape, .position = ToExMath(position), .scale = ToExMath(scale)};
    };
    SimpleGODebugPacket packet;
    packet.datas = std::vector<std::optional<SimpleGODebugData>>();
    for (int id = 1; const Vec3& bumper : Arena::Bumpers())
        packet.datas.push_back(object(id++, ball, bumper, Vec3(Arena::kBumperRadius)));
    std::vector<const Snake*> alive;
    for (const Snake& snake : arena_.Snakes())
        if (snake.isAlive)
            alive.push_back(&snake);
    // The ids follow the slots, so sorting by slot puts them in ascending order.
    std::ranges::sort(alive, {}, &Snake::slot);
    for (const Snake* snake : alive)
        packet.datas.push_back(object(kHeads + snake->slot, ball, snake->head, Vec3(snake->Radius())));
    // A loop of its own, because all the heads have to precede the first body.
    for (const Snake* snake : alive)
        if (!snake->segments.empty()) {
            const Snake::Box body = snake->BodyBox();
            packet.datas.push_back(object(kBodies + snake->slot, box, body.centre, body.halfSize * 2.0f));
        }
    packet.rays = std::vector<VyperGame::Packet::RayDebugData>();
    for (const ComputerPlayer& computer : computers_)
        if (const auto& look = computer.LookOfThisStep())
            packet.rays.push_back({.origin = ToExMath(look->origin),
                                   .direct = ToExMath(look->reach),
                                   .hasHit = look->isBlocked,
                                   .hitGoIDs = std::vector<int>()});
    return packet;
}

// The accounts come first: a client asks for its balance as soon as it has the result.
void Match::Settle() {
    constexpr int kPricePerPrizeTicket = 10;
    VyperPacket::GameResultPacket result{.BonusValue = pot_, .TopRankItemID = kind_.ReviveTicketID()};
    // A room at 50 gives the winner 5 tickets; a raid gives none.
    result.TopRankItemNum = result.TopRankItemID.empty() ? 0 : kind_.price / kPricePerPrizeTicket;

    for (const Slot slot : ranking_) {
        const Snake& snake = *arena_.Find(slot);
        // Added before the player is looked up, so computers appear in the results and take up
        // ranks although they have no account to settle.
        result.Gamers.push_back(VyperPacket::GamerResultPacket{slot, snake.diamonds, snake.tally.kills});
        const auto player = std::ranges::find(players_, slot, &Player::slot);
        if (player == players_.end())
            continue;
        // The entry is already in the list, so the first snake gets rank 1.
        const int rank = static_cast<int>(result.Gamers.size());
        // With a pot of 40, a winner who carries 130 is paid 170, and the others what they carry.
        // A first place without diamonds does not get the pot.
        const Outcome outcome{.kind = kind_,
                              .skinID = player->session->entrant->skinID,
                              .tally = snake.tally,
                              .rank = rank,
                              .payout = snake.diamonds + (rank == 1 && snake.diamonds > 0 ? pot_ : 0),
                              .reviveTickets = rank == 1 ? result.TopRankItemNum : 0};
        Log::Guarded("An account was not settled", [&] { ledger_.Settle(player->fee, outcome); });
    }
    // What a lost link left in the arena has been counted: the player's knock-outs and stake have changed hands.
    for (const auto& [fee, outcome] : std::exchange(absentees_, {}))
        Log::Guarded("An account was not settled", [&] { ledger_.Settle(fee, outcome); });
    // Has to come before players_ is emptied, since Broadcast sends to the players in that list.
    Broadcast(EOperationCode::GameLogic, {{EServerGameCode::GameResult, std::move(result)}});
    for (const Player& player : std::exchange(players_, {}))
        player.session->match = nullptr;
}

VyperPacket::GamerList Match::Gamers() const {
    VyperPacket::GamerList gamers;
    for (const Snake& snake : arena_.Snakes())
        gamers.push_back(snake.ToPacket());
    return gamers;
}

void Match::Broadcast(EOperationCode code, Payload payload) const {
    // Serialised once, and the same frame goes to each player.
    const Bytes frame = Orvel::Serialize::ToFrame({code, std::move(payload)});
    for (const Player& player : players_)
        player.session->SendFrame(frame);
}

} // namespace Vyperon::LocalServers
