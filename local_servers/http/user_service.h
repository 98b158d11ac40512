// The user server's operations, apart from HTTP and the cipher. Each runs as one transaction.
#pragma once

#include "engine/core/settings.h"
#include "local_servers/accounts/account_upkeep.h"
#include "userserver/commands/command.h"

namespace Vyperon::LocalServers {

// What the settings allow that nothing here can check.
struct Permissions {
    // Signing in and binding with a Facebook or partner id.
    bool unverifiedSignIn = false;
    // AddAllSkin, DeleteAccount, and store purchases, which nothing here can ask a store about.
    bool testCommands = false;
};

// What an operation works on.
struct Call {
    Transaction& transaction;
    const TableSet& tables;
    const std::string& token;
    const Permissions& permissions;
    const Stakes& stakes;
    const Settings& settings;

    // The caller's account. Throws a Refusal without a valid token.
    StoredAccount& Me() const;
};

void RequireTestCommands(const Call& call);

// What an operation that reads only the standings works on. It takes no lock that a commit waits for.
struct StandingsCall {
    // As the last commit left them.
    const Standings& standings;
    // The sender, whose token has been checked.
    AccountId me;
};

class UserService {
public:
    UserService(AccountStore& accounts, const TableSet& tables, const Settings& settings, Permissions permissions = {});

    // The reply's JSON. Whatever goes wrong, it is a reply with a code.
    std::string Answer(const std::string& operation, const std::string& token, const std::string& json) const;

    // The handler gets the command as the client filled it, and fills in the result or throws a Refusal. It runs as
    // one transaction.
    template <class Command>
    void Add(void (*handler)(const Call&, const Command&, typename Command::Result&)) {
        Add<Command>([handler](const UserService& service, const std::string& token, const Command& command,
                               typename Command::Result& result) {
            service.Transact(token, [&](const Call& call) { handler(call, command, result); });
        });
    }
    // The same for a view that changes nothing: it reads a snapshot beside the transactions, so that a long one
    // delays nobody.
    template <class Command>
    void AddView(void (*handler)(const Call&, const Command&, typename Command::Result&)) {
        Add<Command>([handler](const UserService& service, const std::string& token, const Command& command,
                               typename Command::Result& result) {
            service.Read(token, [&](const Call& call) { handler(call, command, result); });
        });
    }
    // The same for a handler that reads the standings and no account.
    template <class Command>
    void Add(void (*handler)(const StandingsCall&, const Command&, typename Command::Result&)) {
        Add<Command>([handler](const UserService& service, const std::string& token, const Command& command,
                               typename Command::Result& result) {
            const auto standings = service.accounts_.AllStandings().Latest();
            handler({*standings, service.Sender(token, *standings)}, command, result);
        });
    }

private:
    // The request is read before the accounts are locked, and the reply written after, so that neither's size delays
    // anyone else.
    template <class Command, class Run>
    void Add(Run run) {
        operations_[SimpleTypeName(typeid(Command))] = [run](const UserService& service, const std::string& token,
                                                             const std::string& json) {
            const auto command = FromJson<Command>(json);
            typename Command::Result result;
            result.Code = ECode::Ok;
            run(service, token, command, result);
            return ToJson(result);
        };
    }
    void Transact(const std::string& token, const std::function<void(const Call&)>& work) const;
    void Read(const std::string& token, const std::function<void(const Call&)>& work) const;
    AccountId Sender(const std::string& token, const Standings& standings) const;

    using Operation = std::function<std::string(const UserService&, const std::string& token, const std::string& json)>;

    AccountStore& accounts_;
    const TableSet& tables_;
    const Settings& settings_;
    const Permissions permissions_;
    std::map<std::string, Operation> operations_;
};

void AddAccountOperations(UserService& service);
void AddSocialOperations(UserService& service);
void AddShopOperations(UserService& service);
void AddRewardOperations(UserService& service);

} // namespace Vyperon::LocalServers
