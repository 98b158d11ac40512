/*
 * Turns network events and elapsed time into lobby actions, waiting rooms and matches. Advance
 * first drains the host's events, and Receive passes each message by its operation code to the
 * lobby, the session's match, the room list or the examples. Then it runs ticks of fixed length,
 * which step the matches and the rooms and turn a room that is due into a match. A session is in
 * the lobby while its room and match are both null, and Leave takes it out of either before it is
 * moved or erased. Nothing here is locked, so after Start this state belongs to the new thread.
 */
#include "local_servers/game/local_game_server.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "network/framework/req_res_controller.h"

namespace Vyperon::LocalServers {
namespace {

using WireRoomType = VyperPacket::ERoomType;

// Has to equal 1 / kTickSeconds: 25 ticks of 0.04 s make the second between two heartbeats.
constexpr int kTicksASecond = 25;
constexpr int kPartnerPrices[] = {10, 20, 50, 100, 200};
constexpr int kRaidPrice = 10;
constexpr int kTopPriceFactor = 5;
// Measured on the JSON text, so quotes and escapes use up part of it.
constexpr std::size_t kMaxEmoticonBytes = 64;

} // namespace

// Members are initialised in the order the header declares them, so options_ already holds the
// moved options when host_ reads the port and key from it.
LocalGameServer::LocalGameServer(GameOptions options, const TableSet& tables, AccountStore& accounts)
    : options_(std::move(options)), tables_(tables), ledger_(accounts, tables),
      host_(Orvel::RUdpHost::Listen("127.0.0.1", options_.port, options_.connectionKey)) {
    // The lobby shows five prices, and the table names the first four.
    for (int index = 0; index < ConstTable::kRoomPriceCount; ++index)
        kinds_.push_back({WireRoomType::Standard, tables.Const.GetGamePlayRoomPrice(index)});
    // kinds_.back() is still the last price of the table here, so this must directly follow the
    // loop: a last price of 100 gives 500.
    kinds_.push_back({WireRoomType::Standard, kinds_.back().price * kTopPriceFactor});
    for (const int price : kPartnerPrices)
        kinds_.push_back({WireRoomType::Lumora, price});
    // The price is part of the kind, so QuickJoin accepts a raid at exactly this price.
    kinds_.push_back({WireRoomType::Game1, kRaidPrice});
}

void LocalGameServer::Start() {
    // The jthread asks for a stop and joins when destroyed. It is the last member in the header,
    // so it ends before the state it uses is torn down.
    thread_ = std::jthread([this](std::stop_token stop) {
        // After a stall the match goes on from where it was instead of leaping ahead.
        constexpr double kLongestStepSeconds = 0.25;
        for (auto last = std::chrono::steady_clock::now(); !stop.stop_requested();) {
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
            const auto now = std::chrono::steady_clock::now();
            // The old start is read and replaced in one go, so time spent inside Advance counts
            // towards the next step.
            const std::chrono::duration<double> passed = now - std::exchange(last, now);
            // A stall of 2 s counts as 0.25 s, which is six ticks, or seven with time left over
            // from before.
            Log::Guarded("Game server", [&] { Advance(std::min(passed.count(), kLongestStepSeconds)); });
        }
    });
}

void LocalGameServer::Advance(double seconds) {
    using Kind = Orvel::RUdpHost::Event::Kind;
    // Events come before ticks, so a tick already reflects what has arrived.
    while (const auto event = host_->Poll()) {
        if (event->kind == Kind::Connected)
            OnConnected(event->peer);
        // Looked up anew for each event, because handling one can erase sessions. Events of a peer
        // that was turned away or disconnected end here.
        const auto session = sessions_.find(event->peer);
        if (session == sessions_.end())
            continue;
        if (event->kind == Kind::Received) {
            if (!Receive(session->second, event->message)) {
                Log::Warning("Game server: client {} asked for more than it may and is disconnected.", event->peer);
                // This erases the entry, so session must not be used afterwards.
                Disconnect(session);
            }
        } else if (event->kind == Kind::Disconnected) {
            // LinkLost instead of Left lets a running match keep a live player's fee open until
            // the results are known.
            Leave(session->second, Match::Departure::LinkLost);
            examples_.Forget(session->second);
            sessions_.erase(session);
        }
    }
    // Time short of a tick is carried over: 0.03 s unspent and 0.03 s more run one tick and leave
    // 0.02 s.
    for (unspentSeconds_ += seconds; unspentSeconds_ >= kTickSeconds; unspentSeconds_ -= kTickSeconds)
        Tick();
}

void LocalGameServer::OnConnected(Orvel::RUdpHost::PeerId peer) {
    if (sessions_.size() >= options_.mostLinks) {
        // At the limit, the link in the lobby whose last request is oldest gives way. When all
        // links are in a room or match, the newcomer is refused instead.
        const auto isIdle = [](const auto& entry) { return !entry.second.room && !entry.second.match; };
        auto idlest = sessions_.end();
        for (auto entry = sessions_.begin(); entry != sessions_.end(); ++entry)
            if (isIdle(*entry) && (idlest == sessions_.end() || entry->second.askedAt < idlest->second.askedAt))
                idlest = entry;
        if (idlest == sessions_.end()) {
            // A temporary session that is not entered in sessions_ is enough to send the reason,
            // and Close lets it arrive before the link ends.
            Session(*host_, peer).SendError(ECode::NoAvailableSlot, "The server is full.");
            return host_->Close(peer);
        }
        Disconnect(idlest, true);
    }
    Session& session = sessions_.try_emplace(peer, *host_, peer).first->second;
    // Both deadlines of DropIdleLinks run from the moment of connection.
    session.connectedAt = session.askedAt = clock_;
}

void LocalGameServer::DropIdleLinks() {
    for (auto entry = sessions_.begin(); entry != sessions_.end();) {
        const Session& session = entry->second;
        const bool isInLobby = !session.room && !session.match;
        const bool hasIdled = isInLobby && clock_ - session.askedAt > options_.lobbyIdleSeconds;
        if (hasIdled && session.hasJoined)
            Log::Info("Game server: client {} stayed idle in the lobby and is disconnected.", entry->first);
        // Disconnect returns the entry after the erased one, so the loop must not advance again in
        // that case.
        if (hasIdled || (!session.hasJoined && clock_ - session.connectedAt > options_.joinSeconds))
            entry = Disconnect(entry, true);
        else
            ++entry;
    }
}

// The allowance is charged before a frame is inflated; false, with nothing done, when it does not suffice.
bool LocalGameServer::Receive(Session& session, Orvel::ByteView message) {
    const bool isHeartbeat = Orvel::IsHeartbeat(message);
    if (!session.allowance.Spend(1, isHeartbeat ? 0 : Orvel::Serialize::GraphLength(message)))
        return false;
    // A heartbeat is no request, so a client that merely keeps its link alive still idles out of
    // the lobby.
    if (!isHeartbeat)
        session.askedAt = clock_;
    try {
        const auto packet = isHeartbeat ? std::nullopt : Orvel::Serialize::FromFrame(message);
        if (!packet)
            return true;
        const auto operation = static_cast<EOperationCode>(packet->OperationCode);
        if (operation == EOperationCode::Gaming) {
            OnCommand(session, packet->Parameters);
        } else if (operation == EOperationCode::ToArena && session.match) {
            // Without a match, such a message falls through all branches and is ignored.
            session.match->OnArenaMessage(session, packet->Parameters);
        } else if (operation == EOperationCode::Lobby) {
            // Each further request in the message counts as a message of its own.
            if (!session.allowance.Spend(std::max(static_cast<int>(packet->Parameters.size()) - 1, 0), 0))
                return false;
            // An exception in one request ends the loop, so the requests after it in the same
            // message are not handled.
            for (const auto& [code, json] : packet->Parameters)
                OnLobbyMessage(session, static_cast<EClientLobbyCode>(code), json.Get<std::string>());
        } else if (operation == EOperationCode::ReqResTask) {
            OnRequest(session, packet->Parameters);
        } else if (operation == EOperationCode::AccountExample) {
            // The examples need no lobby registration, so using them has to count as joining, or
            // the link would be dropped after joinSeconds.
            session.hasJoined = true;
            examples_.OnAccount(session, packet->Parameters);
        } else if (operation == EOperationCode::GroupExample) {
            session.hasJoined = true;
            examples_.OnGroup(session, packet->Parameters);
        }
    } catch (const Refusal& refusal) {
        // A refusal is an ordinary answer: the client gets its code and text and stays connected.
        session.SendError(refusal.code, refusal.what());
    } catch (const JsonError&) {
        // Its text may quote a join, token included.
        session.SendError(ECode::InputError, "The request is malformed.");
    } catch (const std::exception& error) {
        Log::Warning("Game server: dropped a message of client {}: {}", session.peer, error.what());
    }
    // Errors also end in true, since false makes Advance disconnect the client and is kept for an
    // overdrawn allowance.
    return true;
}

void LocalGameServer::OnLobbyMessage(Session& session, EClientLobbyCode code, const std::string& json) {
    // Set before the request is handled, so a join that is refused still counts, and once set it
    // stays set.
    session.hasJoined = session.hasJoined || code == EClientLobbyCode::Register || code == EClientLobbyCode::JoinRoom ||
                        code == EClientLobbyCode::QuickJoin;
    switch (code) {
    case EClientLobbyCode::Register:
        // From now on Tick also sends this client the room list once a second while it is in the
        // lobby.
        session.isRegistered = true;
        return SendRooms(session);
    case EClientLobbyCode::JoinRoom:
        return JoinRoom(session, FromJson<VyperPacket::JoinRoomInput>(json));
    case EClientLobbyCode::QuickJoin:
        return QuickJoin(session, FromJson<VyperPacket::QuickJoinInput>(json));
    case EClientLobbyCode::LeaveRoom:
        // Has to come first, as SendRooms sends nothing to a session that is still in a room or
        // match.
        Leave(session, Match::Departure::Left);
        return SendRooms(session);
    case EClientLobbyCode::PlayerReady:
        if (session.room)
            session.room->SetReady(session, FromJson<bool>(json));
        return;
    case EClientLobbyCode::Emoticon:
        // The size is tested before the text is parsed; a longer one is dropped without an answer.
        if (session.room && json.size() <= kMaxEmoticonBytes)
            session.room->ShowEmoticon(session, FromJson<std::string>(json));
        return;
    }
}

void LocalGameServer::OnCommand(Session& session, const Payload& payload) {
    // Leaving works from a waiting room as well as from a match, and does nothing in the lobby.
    if (payload.Get<std::uint8_t>(0) == ClientGameCode::Leave)
        Leave(session, Match::Departure::Left);
    else if (session.match)
        session.match->OnCommand(session, payload);
    // Commands still under way when a match ends are no fault, but a client that has reconnected must be told.
    else if (!std::exchange(session.knowsItsMatchIsOver, true))
        throw Refusal(ECode::NoJoinRoom, "You are in no match.");
}

void LocalGameServer::JoinRoom(Session& session, const VyperPacket::JoinRoomInput& input) {
    const auto room = std::ranges::find(rooms_, input.RoomID, &WaitingRoom::id);
    if (room == rooms_.end() || room->IsLocked())
        throw Refusal(ECode::RoomDoNotExist, "That room has started or closed.");
    // Has to precede the two checks below. It sets the entrant whose name is compared, and it
    // takes this session and others of the same account out of their seats, which may free one in
    // this very room. The iterator stays valid, since rooms are removed only in Tick.
    Admit(session, input.Token, room->kind);
    // A refusal from here on leaves the client in the lobby, because Admit has already taken it
    // out of its former place.
    if (room->IsFull())
        throw Refusal(ECode::NoAvailableSlot, "That room is full.");
    if (room->HasClientNamed(session.entrant->name))
        throw Refusal(ECode::JoinRoomFail, "Someone of the same name is in that room.");
    room->Join(session);
}

void LocalGameServer::QuickJoin(Session& session, const VyperPacket::QuickJoinInput& input) {
    const RoomKind kind{input.RoomType, input.Price};
    if (std::ranges::count(kinds_, kind.type, &RoomKind::type) == 0)
        throw Refusal(ECode::InputError_RoomType, "There are no rooms of that type.");
    // Type and price must match together: a price that only partner rooms have is refused for a
    // standard one.
    if (std::ranges::count(kinds_, kind) == 0)
        throw Refusal(ECode::InputError_Price, "There are no rooms at that price.");
    Admit(session, input.Token, kind);
    // OpenRoom passes over full rooms and those with a client of this name, so the checks of
    // JoinRoom are not repeated.
    OpenRoom(kind, session.entrant->name).Join(session);
}

// Name and skin come from the account, whatever the request says. An account plays in one place only.
void LocalGameServer::Admit(Session& session, const std::string& token, RoomKind kind) {
    // Comes first because it throws when entry is denied, and the client then stays where it was.
    Entrant entrant = ledger_.Admit(token, kind);
    Leave(session, Match::Departure::Left);
    // Replaced only after Leave, since Match::Remove still reads the skin of the old entrant.
    session.entrant = std::move(entrant);
    for (auto entry = sessions_.begin(); entry != sessions_.end();) {
        Session& other = entry->second;
        // The session itself must be skipped, as it now carries the account that is searched for.
        if (&other == &session || !other.entrant || other.entrant->account != session.entrant->account) {
            ++entry;
            continue;
        }
        other.SendLobby(EServerLobbyCode::Disconnect);
        entry = Disconnect(entry);
    }
}

// It leaves where it is; what it sent after this is not read.
LocalGameServer::Sessions::iterator LocalGameServer::Disconnect(Sessions::iterator entry, bool isAtOnce) {
    // Rooms and matches refer to a session by its address, so it has to be out of them before the
    // entry is erased.
    Leave(entry->second, Match::Departure::Left);
    examples_.Forget(entry->second);
    isAtOnce ? host_->Drop(entry->first) : host_->Close(entry->first);
    return sessions_.erase(entry);
}

void LocalGameServer::Leave(Session& session, Match::Departure departure) {
    if (session.room)
        session.room->Leave(session);
    if (session.match)
        session.match->Remove(session, departure);
}

// The oldest room of the kind that has a seat, or a new one.
WaitingRoom& LocalGameServer::OpenRoom(RoomKind kind, const std::string& forName) {
    for (WaitingRoom& room : rooms_)
        if (room.kind == kind && !room.IsLocked() && !room.IsFull() && !room.HasClientNamed(forName))
            return room;
    // A list does not move its elements when it grows, so the room pointers that sessions hold
    // stay valid.
    return rooms_.emplace_back(nextRoomId_++, kind, options_, tables_);
}

void LocalGameServer::Tick() {
    clock_ += kTickSeconds;
    for (Match& match : matches_)
        if (!match.IsOver())
            match.Step(kTickSeconds);
    matches_.remove_if([](const Match& match) { return match.IsOver(); });

    for (WaitingRoom& room : rooms_) {
        room.Step(kTickSeconds);
        // The matches have been stepped already, so a new one gets its first step in the next
        // tick.
        if (room.IsDue())
            matches_.emplace_back(room, options_, tables_, ledger_);
    }
    // Waits until the loop is done. By then the match has read the seats and cleared the room
    // pointer of each session in them.
    rooms_.remove_if([](const WaitingRoom& room) { return room.IsDue(); });

    for (auto& [peer, session] : sessions_)
        session.allowance.Grow();
    // The rest runs on ticks 25, 50, 75 and so on, once a second of server time.
    if (++ticks_ % kTicksASecond != 0)
        return;
    DropIdleLinks();
    for (const auto& [peer, session] : sessions_) {
        session.SendFrame(Orvel::kHeartbeat);
        if (session.isRegistered)
            SendRooms(session);
    }
}

// Only to a client in the lobby: a room list tells one in a waiting room that it has left.
void LocalGameServer::SendRooms(const Session& session) {
    if (session.room || session.match)
        return;
    // Called before the loop over rooms_ because it may add rooms. That way secondsLeft gets one
    // entry for each listed room, in the same order.
    std::vector<VyperPacket::RoomPacket> listed = OpenRooms();
    std::vector<int> secondsLeft;
    // The players online are those waiting and those in battle, and one in the lobby is waiting too.
    int waiting = static_cast<int>(std::ranges::count_if(sessions_, [](const auto& entry) {
        const Session& other = entry.second;
        return other.isRegistered && !other.room && !other.match;
    }));
    int fighting = 0;
    for (const WaitingRoom& room : rooms_) {
        if (!room.IsLocked())
            secondsLeft.push_back(room.SecondsLeft());
        // Locked rooms are missing from the list, but their players still count as waiting.
        waiting += room.PlayerCount();
    }
    for (const Match& match : matches_)
        fighting += match.PlayerCount();
    session.SendLobby(EServerLobbyCode::Rooms,
                      {{1, std::move(listed)}, {2, waiting}, {3, fighting}, {4, std::move(secondsLeft)}});
}

std::vector<VyperPacket::RoomPacket> LocalGameServer::OpenRooms() {
    // Called for its effect: it adds a room where a kind has none with a free seat.
    for (const RoomKind kind : kinds_)
        OpenRoom(kind);
    std::vector<VyperPacket::RoomPacket> listed;
    for (const WaitingRoom& room : rooms_)
        if (!room.IsLocked())
            listed.push_back(room.ToPacket());
    return listed;
}

void LocalGameServer::OnRequest(const Session& session, const Payload& payload) {
    using Orvel::EReturnCode;
    constexpr std::uint16_t kRoomsService = 0;
    const Json request = ParseJson(payload.Get<std::string>(0));
    // Number is echoed so that the client can match the answer to its question. A missing field
    // throws, and Receive catches it.
    Orvel::ReqResPattern::Response response{.ServiceCode = request.at("ServiceCode").get<std::uint16_t>(),
                                            .Number = request.at("Number").get<std::uint16_t>()};
    if (response.ServiceCode == kRoomsService)
        response.Body = ParseJson(ToJson(OpenRooms()));
    else
        response.ReturnCode = EReturnCode::NoService;
    session.Send(EOperationCode::ReqResTask, response.ToPayload());
}

} // namespace Vyperon::LocalServers
