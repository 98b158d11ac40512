// Game-master commands, which edit the current account on the user server directly. Each is made with the server's
// base address; Request checks its arguments, posts in the background, and applies the answer to the account.
#pragma once

#include "engine/core/event.h"
#include "foundation/tables/hero_tables.h"
#include "userserver/session/older_command.h"

namespace Vyperon {

struct Account;

class GMCommand : public UserServer::Command {
public:
    // Raised after the account has changed, if the command is still there.
    Event<> OnOK;
    void fireOK() const { OnOK.Raise(); }

protected:
    enum class Busy { WhileSending, UntilAnswer };
    using WriteInput = std::function<void(JsonWriter)>;

    GMCommand(const std::string& baseUrl, const std::type_info& command)
        : Command(baseUrl + SimpleTypeName(command), EEncryptKey::GM) {}

    template <class Answer>
    void Send(const WriteInput& input, std::function<void(const Answer&, Account&)> apply,
              Busy busy = Busy::WhileSending) const;
    void SendForSnake(const WriteInput& input) const;
    void SendForStatistics(const WriteInput& input, Busy busy) const;
    void SendForEvent() const;
    template <class Amount>
    void SendAmount(const Amount& value, std::function<void(const Amount&, Account&)> apply,
                    Busy busy = Busy::WhileSending) const;

private:
    Tracked life_;
};

// Declares a command and the arguments of its Request.
#define VY_GM_COMMAND(Name, ...)                                                                                       \
    struct Name : GMCommand {                                                                                          \
        explicit Name(const std::string& baseUrl) : GMCommand(baseUrl, typeid(Name)) {}                                \
        void Request(__VA_ARGS__) const;                                                                               \
    }

struct GMStatisticsData {
    int AddKill = 0, AddMVP = 0;
    VY_FIELDS(AddKill, AddMVP)
    bool Verify() const { return AddKill > 0 || AddMVP > 0; }
};

VY_GM_COMMAND(GMAddAllSkin);
VY_GM_COMMAND(GMAddSkin, const std::string& skinID);
VY_GM_COMMAND(GMRemoveComponent, const std::string& id);
VY_GM_COMMAND(GMSetFragment, const std::string& id, int num);
VY_GM_COMMAND(GMSetAlmightFragment, SnakeTable::ERank rank, int value);
VY_GM_COMMAND(GMAddItem, const std::string& id, int num);
VY_GM_COMMAND(GMClearItem);
VY_GM_COMMAND(GMSetDiamond, const BigInt& value);
VY_GM_COMMAND(GMSetGold, int value);
VY_GM_COMMAND(GMSetRuby, int value);
VY_GM_COMMAND(GMSetTicket, int value);
VY_GM_COMMAND(GMSetExperience, int value);
VY_GM_COMMAND(GMSetTreasurePoint, int value);
VY_GM_COMMAND(GMClearStatistics, bool clearLifetime, bool clearWeek, bool clearDaily);
VY_GM_COMMAND(GMUpdateStatistics, const GMStatisticsData& data);
VY_GM_COMMAND(GMClearClaimEventTask);
VY_GM_COMMAND(GMClearEventStatistics);
VY_GM_COMMAND(GMClearLoginTime);

#undef VY_GM_COMMAND

} // namespace Vyperon
