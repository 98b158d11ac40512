// The user server's operations, apart from HTTP and the cipher. Each runs as one transaction.
#pragma once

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

    // The caller's account. Throws a Refusal without a valid token.
    StoredAccount& Me() const;
};

void RequireTestCommands(const Call& call);

class UserService {
public:
    UserService(AccountStore& accounts, const TableSet& tables, Permissions permissions = {});

    // The reply's JSON. Whatever goes wrong, it is a reply with a code.
    std::string Answer(const std::string& operation, const std::string& token, const std::string& json) const;

    // The handler gets the command as the client filled it, and fills in the result or throws a Refusal.
    template <class Command>
    void Add(void (*handler)(const Call&, const Command&, typename Command::Result&)) {
        operations_[SimpleTypeName(typeid(Command))] = [handler](const Call& call, const std::string& json) {
            typename Command::Result result;
            result.Code = ECode::Ok;
            handler(call, FromJson<Command>(json), result);
            return ToJson(result);
        };
    }

private:
    AccountStore& accounts_;
    const TableSet& tables_;
    const Permissions permissions_;
    std::map<std::string, std::function<std::string(const Call&, const std::string&)>> operations_;
};

void AddAccountOperations(UserService& service);
void AddSocialOperations(UserService& service);
void AddShopOperations(UserService& service);
void AddRewardOperations(UserService& service);

} // namespace Vyperon::LocalServers
