// The client's global notices: commands in flight, currency changes, and the course of the login.
#pragma once

#include "engine/core/log.h"
#include "userserver/commands/response.h"
#include "userserver/session/world.h"

namespace Vyperon {

struct AccountInfo;
struct LoginResult;

class GameSystemEvents final : public Component {
public:
    struct MyGameOverResult {
        const AccountInfo& Info;
    };

    // The busy clock shows between these two.
    Event<> OnPreCommand, OnPostCommand;
    Event<> OnGoldChange, OnDiamondChange, OnRubyChange;
    Event<int> OnTicketChange, OnExpChange;
    Event<const std::string&, int> OnMerchantBuy;
    Event<const std::string&> OnMerchantBuyFail, OnDisconnect;
    Event<const MyGameOverResult&> OnGameOverInternal, OnGameOver;

    void firePreCommand() const { OnPreCommand.Raise(); }
    void firePostCommand() const { OnPostCommand.Raise(); }
    void fireGoldChange() const { OnGoldChange.Raise(); }
    void fireDiamondChange() const { OnDiamondChange.Raise(); }
    void fireRubyChange() const { OnRubyChange.Raise(); }
    void fireTicketChange(int ticket) const { OnTicketChange.Raise(ticket); }
    void fireExpChange(int exp) const { OnExpChange.Raise(exp); }
    void fireMerchantBuy(const std::string& itemID, int itemNum) const { OnMerchantBuy.Raise(itemID, itemNum); }
    void fireMerchantBuyFail(const std::string& itemID) const { OnMerchantBuyFail.Raise(itemID); }
    void fireOnDisconnect(const std::string& message) const {
        Log::Debug("fireOnDisconnect");
        OnDisconnect.Raise(message);
    }
    void fireGameOver(const MyGameOverResult& result) const {
        OnGameOverInternal.Raise(result);
        OnGameOver.Raise(result);
    }

    // Announces each currency in which the current account differs from how it was before.
    void FireCurrencyChanges(const AccountInfo& before) const;
};

class GameLoginEvents final : public Component {
public:
    // In this order.
    Event<const LoginResult&> onLoginInternal, OnLogin;
    // The message is "100" to "104".
    Event<ECode, const std::string&> OnLoginFail;
    // The step, the count of steps and the step's name.
    Event<int, int, const std::string&> OnLoginProgress;
    Event<> OnUpdateApplication, OnMaintenance, OnBan, OnRequireLogin, OnQueryIP;

    void fireLoginInternal(const LoginResult& result) const { onLoginInternal.Raise(result); }
    void fireLogin(const LoginResult& result) const { OnLogin.Raise(result); }
    void fireLoginFail(ECode code, const std::string& msg) const { OnLoginFail.Raise(code, msg); }
    void fireLoginProgress(int current, int max, const std::string& info) const {
        OnLoginProgress.Raise(current, max, info);
    }
    void fireUpdateApplication() const { OnUpdateApplication.Raise(); }
    void fireMaintenance() const { OnMaintenance.Raise(); }
    void fireBan() const { OnBan.Raise(); }
    void fireRequireLogin() const { OnRequireLogin.Raise(); }
    void fireQueryIP() const { OnQueryIP.Raise(); }
};

} // namespace Vyperon
