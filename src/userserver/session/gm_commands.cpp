/*
 * Each Request checks its arguments, and Send posts them together with the device ID. The answer
 * passes through Checked, which rejects refusals and gaps, before a small function replaces the
 * matching part of the current account. Change events and OnOK follow only after that, so
 * listeners see the new state. A refused argument is logged and nothing is sent.
 */
#include "userserver/session/gm_commands.h"

#include "foundation/tables/tables.h"
#include "userserver/commands/reward_commands.h"
#include "userserver/session/event_hubs.h"
#include "userserver/session/user_credential.h"

namespace Vyperon {
namespace {

// An answer that is a refusal, or lacks a member, must not be read as an empty part of the account.
template <class T>
struct Checked {
    T value{};
};

// Runs from the outside in: a null answer, then a refusal by its Code, then the value, then its
// members. A member that is itself a record must be present and not null: "{}" for SnakeAnswer
// fails here instead of replacing the player's snakes with nothing. Plain members are not checked
// this way, and a bare number has none.
template <class T>
void ReadJson(const JsonReader& json, Checked<T>& answer) {
    if (json.IsNull())
        json.Fail("the answer is empty");
    if (json.IsObject() && json.Find("Code"))
        if (const auto response = json.As<Response>(); response.Code != ECode::Ok)
            json.Fail(EnumName(response.Code) + " " + response.Msg);
    json.Read(answer.value);
    if constexpr (Record<T>)
        ForEachField(answer.value, [&](std::string_view name, const auto& member) {
            if (Record<std::remove_cvref_t<decltype(member)>> && json.Require(name).IsNull())
                json.Fail(std::string(name) + " is null");
        });
}

// Each names the members of an answer, which replace those of the account.
struct SnakeAnswer {
    AccountSnake Snake;
    VY_FIELDS(Snake)
};
struct ItemsAnswer {
    AccountItems Items;
    VY_FIELDS(Items)
};
struct EventAnswer {
    AccountEvent Event;
    VY_FIELDS(Event)
};
struct StatisticsAnswer : EventAnswer {
    AccountStatistics Statistics;
    VY_FIELDS(Statistics, Event)
};
struct LoginAnswer {
    AccountLogin Login;
    VY_FIELDS(Login)
};

// Ends the recursion below once all pairs are written.
void WriteMembers(JsonWriter) {}

// Takes one key and its value per call and passes on the rest. An odd number of arguments does not
// compile.
template <class Value, class... Rest>
void WriteMembers(JsonWriter json, const char* key, const Value& value, const Rest&... rest) {
    json.Member(key).Write(value);
    WriteMembers(json, rest...);
}

// Input("ID", id, "Num", num)
template <class... KeysAndValues>
auto Input(const KeysAndValues&... members) {
    // Holds references to the arguments, so the writer must be used within the statement that
    // called Input. Send keeps to this by writing the JSON before it posts.
    return [&](JsonWriter json) { WriteMembers(json, members...); };
}

// Hands the condition back so that checks can be chained with &&. The chain stops at the first
// refusal, and only that one is logged.
bool Require(bool condition, std::string_view refusal) {
    if (!condition)
        Log::Error("{}", refusal);
    return condition;
}

bool RequireRow(bool exists, const std::string& id) {
    return Require(exists, fmt::format("ID({0}) doesn't exist!", id));
}

} // namespace

// Answer is the shape the server replies with, and apply moves it into the account. The text is
// complete before the busy state begins, so input is not needed after that.
template <class Answer>
void GMCommand::Send(const WriteInput& input, std::function<void(const Answer&, Account&)> apply, Busy busy) const {
    const std::string json = WriteJsonText([&](JsonWriter writer) {
        writer.Member("DeviceID").Write(UserCredential::DeviceID());
        input(writer);
    });
    // Called at both possible moments, but acts only at the one chosen by busy. With WhileSending,
    // the call after doPost ends the busy state and the one in the answer does nothing; with
    // UntilAnswer it is the other way round. Each pre-command event thus gets one post-command
    // event.
    const auto endBusy = [busy](Busy now) {
        if (busy == now)
            World::GameSystemEvents()->firePostCommand();
    };
    // The command may be gone when the answer arrives. Its name is therefore copied, and the
    // command itself is touched only while life says it exists. The account is changed in either
    // case.
    const auto ok = [=, this, life = life_.Life(), name = Url.OriginUrl()](const Checked<Answer>& answer) {
        endBusy(Busy::UntilAnswer);
        apply(answer.value, Account::Current());
        if (life.IsAlive())
            fireOK();
        Log::Debug("{} succeeded", name);
    };
    World::GameSystemEvents()->firePreCommand();
    // Needs nothing from the command but the copied name. The account stays as it was, and OnOK is
    // not raised.
    doPost<Checked<Answer>>(json, ok, [=, name = Url.OriginUrl()](const std::string& error) {
        Log::Error("{} failed: {}", name, error);
        endBusy(Busy::UntilAnswer);
    });
    endBusy(Busy::WhileSending);
}

// Zero is refused along with negative amounts. The server answers with the bare new amount, and it
// is that value, not the one sent, which goes into the account.
template <class Amount>
void GMCommand::SendAmount(const Amount& value, std::function<void(const Amount&, Account&)> apply, Busy busy) const {
    if (Require(value > 0, "Value < 0"))
        Send<Amount>(Input("Value", value), std::move(apply), busy);
}

void GMCommand::SendForSnake(const WriteInput& input) const {
    Send<SnakeAnswer>(input, [](const SnakeAnswer& answer, Account& account) { account.Snake = answer.Snake; });
}

// One answer replaces both the statistics and the event part.
void GMCommand::SendForStatistics(const WriteInput& input, Busy busy) const {
    const auto apply = [](const StatisticsAnswer& answer, Account& account) {
        account.Statistics = answer.Statistics;
        account.Event = answer.Event;
    };
    Send<StatisticsAnswer>(input, apply, busy);
}

void GMCommand::SendForEvent() const {
    Send<EventAnswer>(Input(), [](const EventAnswer& answer, Account& account) { account.Event = answer.Event; });
}

void GMAddAllSkin::Request() const {
    SendForSnake(Input());
}

void GMAddSkin::Request(const std::string& skinID) const {
    SendForSnake(Input("SkinID", skinID));
}

void GMRemoveComponent::Request(const std::string& id) const {
    SendForSnake(Input("ID", id));
}

void GMSetFragment::Request(const std::string& id, int num) const {
    // The row is checked first, so an unknown ID is reported even if the number is wrong too.
    if (RequireRow(UserServer::Table.Snake.HasByID(id), id) && Require(num > 0, "Value < 0"))
        SendForSnake(Input("ID", id, "Num", num));
}

void GMSetAlmightFragment::Request(SnakeTable::ERank rank, int value) const {
    if (Require(value > 0, "Value < 0"))
        SendForSnake(Input("Rank", rank, "Value", value));
}

void GMAddItem::Request(const std::string& id, int num) const {
    if (RequireRow(UserServer::Table.Item.HasByID(id), id) && Require(num > 0, "Num < 0"))
        Send<ItemsAnswer>(Input("ID", id, "Num", num),
                          [](const ItemsAnswer& answer, Account& account) { account.Items = answer.Items; });
}

void GMClearItem::Request() const {
    // This answer is the item record itself, whereas GMAddItem gets it wrapped in a member named
    // Items.
    Send<AccountItems>(Input(), [](const AccountItems& items, Account& account) { account.Items = items; });
}

void GMSetDiamond::Request(const BigInt& value) const {
    SendAmount<BareBigInt>(value, [](const BigInt& diamonds, Account& account) {
        // Stored before the event is raised, because the event carries no amount and listeners
        // have to read it from the account. Gold and ruby work the same way.
        account.Info.Diamond_BigInt = diamonds;
        World::GameSystemEvents()->fireDiamondChange();
    });
}

void GMSetGold::Request(int value) const {
    SendAmount<int>(value, [](int gold, Account& account) {
        account.Info.Gold = gold;
        World::GameSystemEvents()->fireGoldChange();
    });
}

void GMSetRuby::Request(int value) const {
    SendAmount<int>(value, [](int rubies, Account& account) {
        account.Info.Ruby = rubies;
        World::GameSystemEvents()->fireRubyChange();
    });
}

void GMSetTicket::Request(int value) const {
    SendAmount<int>(value, [](int tickets, Account& account) {
        // The assignment runs as the argument is evaluated, so the account already holds the
        // tickets when listeners are called with them.
        World::GameSystemEvents()->fireTicketChange(account.Info.Ticket = tickets);
    });
}

void GMSetExperience::Request(int value) const {
    SendAmount<int>(
        value, [](int exp, Account& account) { World::GameSystemEvents()->fireExpChange(account.Info.Exp = exp); });
}

// Raises no change event for the points; a caller that must know of them listens to OnOK.
void GMSetTreasurePoint::Request(int value) const {
    const auto apply = [](int points, Account& account) { account.Info.TreasurePoint = points; };
    SendAmount<int>(value, apply, Busy::UntilAnswer);
}

void GMClearStatistics::Request(bool clearLifetime, bool clearWeek, bool clearDaily) const {
    // One flag is enough, and all three are sent, so the server also sees which parts to keep.
    if (Require(clearLifetime || clearWeek || clearDaily, "All Parameter is false."))
        SendForStatistics(Input("ClearLifetime", clearLifetime, "ClearWeek", clearWeek, "ClearDaily", clearDaily),
                          Busy::WhileSending);
}

void GMUpdateStatistics::Request(const GMStatisticsData& data) const {
    // Verify wants at least one count above zero: 5 kills with 0 MVPs pass, 0 and 0 do not.
    if (Require(data.Verify(), "Parameter error."))
        SendForStatistics(Input("Data", data), Busy::UntilAnswer);
}

// Sends the same input as GMClearEventStatistics. The two differ only in their address, which
// GMCommand forms from the type's name, so renaming a command changes what the server is asked to
// do.
void GMClearClaimEventTask::Request() const {
    SendForEvent();
}

void GMClearEventStatistics::Request() const {
    SendForEvent();
}

void GMClearLoginTime::Request() const {
    Send<LoginAnswer>(Input(), [](const LoginAnswer& answer, Account& account) { account.Login = answer.Login; });
}

} // namespace Vyperon
