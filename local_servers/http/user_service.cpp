/*
 * Turns a named operation and its JSON into a JSON reply. The constructor fills a table of
 * operations, and Answer looks one up and runs it, which leads through Transact, Read or Sender to
 * the handler. Handlers that work on accounts get a Call and reach the sender's account through
 * Me. Failures travel as exceptions up to Answer, which makes them replies with a code.
 */
#include "local_servers/http/user_service.h"

#include "engine/core/log.h"

namespace Vyperon::LocalServers {

// Handlers should come through here rather than use WithToken, so that the account has been rolled
// over before they read or change it.
StoredAccount& Call::Me() const {
    StoredAccount& account = transaction.WithToken(token);
    RollOver(account);
    return account;
}

void RequireTestCommands(const Call& call) {
    Require(call.permissions.testCommands, ECode::Error, "Test commands are off on this server");
}

UserService::UserService(AccountStore& accounts, const TableSet& tables, const Settings& settings,
                         Permissions permissions)
    : accounts_(accounts), tables_(tables), settings_(settings), permissions_(permissions) {
    AddAccountOperations(*this);
    AddSocialOperations(*this);
    AddShopOperations(*this);
    AddRewardOperations(*this);
}

void UserService::Transact(const std::string& token, const std::function<void(const Call&)>& work) const {
    accounts_.Transact([&](Transaction& transaction) {
        work({transaction, tables_, token, permissions_, accounts_.FeesAtStake(), settings_});
    });
}

void UserService::Read(const std::string& token, const std::function<void(const Call&)>& work) const {
    accounts_.Read([&](Transaction& transaction) {
        work({transaction, tables_, token, permissions_, accounts_.FeesAtStake(), settings_});
    });
}

// A StandingsCall has no transaction to check the token with, so it is done here, against the same
// standings that the handler will read.
AccountId UserService::Sender(const std::string& token, const Standings& standings) const {
    const std::optional<AccountId> id = accounts_.HolderOf(token);
    Require(id.has_value(), ECode::AuthenticationFail, "Unknown access token");
    const auto standing = standings.find(*id);
    Require(standing != standings.end(), ECode::InputError_AccountDoNotExist, "No such account");
    Require(!standing->second->isBanned, ECode::Ban, "The account is banned");
    return *id;
}

std::string UserService::Answer(const std::string& operation, const std::string& token, const std::string& json) const {
    try {
        const auto read = operations_.find(operation);
        Require(read != operations_.end(), ECode::InputError, "Unknown operation");
        return read->second(*this, token, json);
    } catch (const Refusal& refusal) {
        return ToJson(Response{refusal.code, refusal.what()});
    } catch (const JsonError& error) {
        return ToJson(Response{ECode::InputError, error.what()});
    } catch (const std::exception& error) {
        // The texts of a Refusal or a JsonError go to the client. Other errors are only logged in
        // full, and the client gets a fixed sentence.
        Log::Error("{} failed: {}", operation, error.what());
        return ToJson(Response{ECode::SystemError, "The server could not do that"});
    }
}

} // namespace Vyperon::LocalServers
