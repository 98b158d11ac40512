#include "local_servers/http/user_service.h"

#include "engine/core/log.h"

namespace Vyperon::LocalServers {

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

std::string UserService::Answer(const std::string& operation, const std::string& token, const std::string& json) const {
    try {
        const auto read = operations_.find(operation);
        Require(read != operations_.end(), ECode::InputError, "Unknown operation");
        const Operation run = read->second(json);
        const auto answer = [&](Transaction& transaction) {
            return run({transaction, tables_, token, permissions_, accounts_.FeesAtStake(), settings_});
        };
        return views_.contains(operation) ? accounts_.Read(answer) : accounts_.Transact(answer);
    } catch (const Refusal& refusal) {
        return ToJson(Response{refusal.code, refusal.what()});
    } catch (const JsonError& error) {
        return ToJson(Response{ECode::InputError, error.what()});
    } catch (const std::exception& error) {
        Log::Error("{} failed: {}", operation, error.what());
        return ToJson(Response{ECode::SystemError, "The server could not do that"});
    }
}

} // namespace Vyperon::LocalServers
