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

class UserService {
public:
    UserService(AccountStore& accounts, const TableSet& tables, const Settings& settings, Permissions permissions = {});

    // The reply's JSON. Whatever goes wrong, it is a reply with a code.
    std::string Answer(const std::string& operation, const std::string& token, const std::string& json) const;

    // The handler gets the command as the client filled it, and fills in the result or throws a Refusal.
    template <class Command>
    void Add(void (*handler)(const Call&, const Command&, typename Command::Result&)) {
        AddOperation(handler);
    }
    // The same for a view that changes nothing: it reads a snapshot beside the transactions, so that a long one
    // delays nobody.
    template <class Command>
    void AddView(void (*handler)(const Call&, const Command&, typename Command::Result&)) {
        AddOperation(handler);
        views_.insert(SimpleTypeName(typeid(Command)));
    }

private:
    template <class Command>
    void AddOperation(void (*handler)(const Call&, const Command&, typename Command::Result&)) {
        operations_[SimpleTypeName(typeid(Command))] = [handler](const std::string& json) -> Operation {
            return [handler, command = FromJson<Command>(json)](const Call& call) {
                typename Command::Result result;
                result.Code = ECode::Ok;
                handler(call, command, result);
                return ToJson(result);
            };
        };
    }

    // A request is read into one of these before the accounts are locked, so that its size delays no one else.
    using Operation = std::function<std::string(const Call&)>;

    AccountStore& accounts_;
    const TableSet& tables_;
    const Settings& settings_;
    const Permissions permissions_;
    std::map<std::string, std::function<Operation(const std::string& json)>> operations_;
    std::set<std::string> views_;
};

void AddAccountOperations(UserService& service);
void AddSocialOperations(UserService& service);
void AddShopOperations(UserService& service);
void AddRewardOperations(UserService& service);

} // namespace Vyperon::LocalServers
