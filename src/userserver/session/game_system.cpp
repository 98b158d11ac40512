/*
 * Brackets server work with busy events, tells listeners which currencies have changed, and
 * settles store purchases with the user server. The shared state is Account::Current(), which is
 * replaced first and reported afterwards. GameSystem starts listening for finished games only once
 * the internal login event has arrived.
 */
#include "userserver/session/game_system.h"

#include "foundation/tables/tables.h"
#include "userserver/commands/profile_commands.h"
#include "userserver/commands/purchase_commands.h"
#include "userserver/session/in_app_purchase.h"
#include "userserver/session/run_command.h"

namespace Vyperon {

// Expects a snapshot taken before the change. The new state is copied too, so a listener that
// alters the account does not disturb the comparisons that follow.
void GameSystemEvents::FireCurrencyChanges(const AccountInfo& before) const {
    const AccountInfo now = Account::Current().Info;
    if (now.Diamond_BigInt != before.Diamond_BigInt)
        fireDiamondChange();
    if (now.Gold != before.Gold)
        fireGoldChange();
    if (now.Ruby != before.Ruby)
        fireRubyChange();
    if (now.Ticket != before.Ticket)
        fireTicketChange(now.Ticket);
}

// The inner block turns a transport error into a call of fail and ends it there. The outer one
// lets everything else through, even what fail throws, but raises the post-command event first;
// otherwise listeners would stay busy.
void RunWhileBusy(const Action& work, const FailAction& fail) {
    const Handle<GameSystemEvents> events = World::GameSystemEvents();
    events->firePreCommand();
    try {
        try {
            work();
        } catch (const TransportError& error) {
            Log::Warning("The user server did not answer: {}", error.what());
            if (fail)
                fail(ECode::Error, error.what());
        }
    } catch (...) {
        events->firePostCommand();
        throw;
    }
    events->firePostCommand();
}

void GameSystem::OnStart() {
    World::GameLoginEvents()->onLoginInternal.Add(this, &GameSystem::onLogin);
}

void GameSystem::onLogin(const LoginResult&) {
    const Handle<GameSystemEvents> events = Object().Get<GameSystemEvents>();
    events->OnGameOverInternal.Add(this, [events](const GameSystemEvents::MyGameOverResult& result) {
        // Stores the new info and compares the old one in a single step, so listeners already find
        // the new diamonds in the account.
        if (std::exchange(Account::Current().Info, result.Info).Diamond_BigInt != result.Info.Diamond_BigInt)
            events->fireDiamondChange();
    });
}

void GameSystem::OnQuit() {
    try {
        // The record is empty until a login has succeeded. A transport error is only logged, so
        // that it cannot disturb quitting.
        if (World::Record)
            World::Record->Request({}, {});
    } catch (const TransportError& error) {
        Log::Warning("The statistics were not sent: {}", error.what());
    }
}

bool GameSystem::InAppPurchase(const std::string& shopID, const std::string& purchaseJson, const std::string& receipt) {
    if (!UserServer::Table.Shop.HasByID(shopID)) {
        Log::Error("ShopID({0}) doesn't exist.", shopID);
        return false;
    }
    if (purchaseJson.empty()) {
        Log::Error("purchaseJson is empty.");
        return false;
    }

    IAPBuy command;
    command.ShopID = shopID;
    command.PurchaseJson = purchaseJson;
    command.ReceiptBase64 = receipt;
    // An order that was credited earlier must be consumed too, or its product could never be bought again.
    bool wasCreditedEarlier = false;
    // The failure callback writes a local that is read right below, so the command has to finish
    // before this call returns.
    const bool isCredited = RunCurrencyCommand(command, {}, [&](ECode code, const std::string& msg) {
        wasCreditedEarlier = code == ECode::InputError_GoogleOrderUsed;
        Log::Error("{}", msg);
    });
    // After any other failure the purchase stays unconsumed. The store then reports it as owned at
    // the next attempt, and it can be delivered again from the inventory.
    if (const auto store = World::IAPMgr(); store && (isCredited || wasCreditedEarlier))
        store->Consume(UserServer::Table.Shop.GetByID(shopID).ProductID);
    return isCredited;
}

} // namespace Vyperon
