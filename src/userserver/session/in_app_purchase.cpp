/*
 * Chooses a store by platform and requests its prices once the player is logged in. On Android one
 * inventory query serves two purposes: it fills the price list and it finds a purchase that is
 * owned but was not delivered. Results come back through billing events, so the state of the
 * current purchase is kept in members between them. A purchase ends in Deliver or Fail, whichever
 * comes first.
 */
#include "userserver/session/in_app_purchase.h"

#include "engine/core/json.h"
#include "engine/core/settings.h"
#include "engine/device/device.h"
#include "engine/device/services.h"
#include "foundation/tables/tables.h"
#include "userserver/session/game_login.h"

namespace Vyperon {
namespace {

// Stands in where there is no store. It answers both requests at once, so initialization still
// completes, while CanBuy tells callers that nothing can be bought.
class NullIAP final : public InAppPurchase {
public:
    void ReqProductData(Action onDone) override { onDone(); }
    void Buy(const std::string& productID, BuyOK ok, BuyFail) override { ok(productID, "", ""); }
    bool CanBuy() const override { return false; }
};

// The App Store is not supported: neither prices nor answers ever arrive.
class AppleStoreKitImpl final : public InAppPurchase {
public:
    void ReqProductData(Action) override {}
    void Buy(const std::string&, BuyOK, BuyFail) override {}
};

// Handles one purchase at a time. mIsBuying holds from Buy until Deliver or Fail, and
// isRecovering_ marks the part of it that waits for the inventory after the store has reported the
// product as owned.
class GoogleIABImpl final : public InAppPurchase {
public:
    GoogleIABImpl() {
        const auto logged = [](const char* what) {
            return [what](const std::string& error) { Log::Warning("GoogleIAB. {}: {}", what, error); };
        };
        billing_.Supported.Add(this, &GoogleIABImpl::QueryInventory);
        billing_.NotSupported.Add(this, logged("Billing is not supported"));
        billing_.QuerySucceeded.Add(this, &GoogleIABImpl::OnInventory);
        billing_.QueryFailed.Add(this, [this, log = logged("The inventory query failed")](const std::string& error) {
            log(error);
            // Without a recovery the query was only for prices, and no buyer is waiting for an
            // answer.
            if (isRecovering_)
                Fail(error);
        });
        billing_.AwaitingVerification.Add(this, [] { Log::Debug("GoogleIAB. The purchase awaits verification"); });
        billing_.PurchaseSucceeded.Add(this, &GoogleIABImpl::Deliver);
        billing_.PurchaseFailed.Add(this, &GoogleIABImpl::OnPurchaseFailed);
        billing_.ConsumeSucceeded.Add(this, [](const StoreBilling::Purchase& purchase) {
            Log::Debug("GoogleIAB. Consumed {}", purchase.productId);
        });
        billing_.ConsumeFailed.Add(this, logged("Consuming failed"));
    }

    void ReqProductData(Action onDone) override {
        // Stored before Init, because the way from there leads through Supported and
        // QueryInventory to OnInventory, which calls it.
        mFireInit = std::move(onDone);
        billing_.EnableLogging(true);
        billing_.Init(Settings::Current().BillingPublicKey);
    }

    void Buy(const std::string& productID, BuyOK ok, BuyFail fail) override {
        // Tests and sets the flag in one step. A second request is turned away before it can
        // overwrite the product and callbacks of the first, and its own callbacks are not called.
        if (std::exchange(mIsBuying, true))
            return Log::Warning("GoogleIAB. You are in buying state...");
        mBuyProductID = productID;
        mBuyOK = std::move(ok);
        mBuyFail = std::move(fail);
        billing_.Buy(productID);
    }

    void Consume(const std::string& productID) override { billing_.Consume(productID); }

private:
    void QueryInventory() {
        const std::vector<std::string> ids = UserServer::Table.Shop.GetAllProductID();
        Log::Debug("GoogleIAB. Asking for {} products", ids.size());
        billing_.QueryInventory(ids);
    }

    void OnInventory(const std::vector<StoreBilling::Purchase>& owned,
                     const std::vector<StoreBilling::Product>& products) {
        // Cleared so that a product the store no longer lists loses its price. The entries read
        // like "EUR 1.99", currency code first.
        mAllProduct.clear();
        for (const StoreBilling::Product& product : products)
            mAllProduct[product.productId] = product.priceCurrencyCode + " " + product.price;
        DebugShowAllProduct();
        // Emptied before the call, so an inventory fetched later for a recovery does not announce
        // the initialization again.
        if (mFireInit)
            std::exchange(mFireInit, {})();
        if (isRecovering_) {
            // The inventory may hold several purchases; only the one for the product being bought
            // now answers this buyer.
            const auto earlier = std::ranges::find(owned, mBuyProductID, &StoreBilling::Purchase::productId);
            earlier == owned.end() ? Fail("the owned purchase is not in the inventory") : Deliver(*earlier);
        }
    }

    // An owned product is an earlier purchase that was never credited. Its record is in the inventory.
    void OnPurchaseFailed(const std::string& error, int response) {
        // A recovery needs a buyer to deliver to. Without one the error goes to Fail, which then
        // does nothing.
        isRecovering_ = mIsBuying && response == StoreBilling::kAlreadyOwned;
        isRecovering_ ? QueryInventory() : Fail(error);
    }

    // Ends the purchase and moves the callback out before calling it, so the callback may start
    // the next purchase. An event that arrives while nobody is buying is dropped.
    void Deliver(const StoreBilling::Purchase& purchase) {
        if (EndBuying())
            std::exchange(mBuyOK, {})(purchase.productId, ToJson(purchase), "");
    }

    void Fail(const std::string& error) {
        if (EndBuying())
            std::exchange(mBuyFail, {})(error);
    }

    // Tells whether a purchase was under way. Since the flag is cleared here, a second outcome of
    // the same purchase finds false and calls nobody.
    bool EndBuying() {
        isRecovering_ = false;
        return std::exchange(mIsBuying, false);
    }

    StoreBilling& billing_ = Device::Current().Billing();
    Action mFireInit;
    bool mIsBuying = false;
    bool isRecovering_ = false;
    std::string mBuyProductID;
    BuyOK mBuyOK;
    BuyFail mBuyFail;
};

} // namespace

// An unknown product yields a readable text, where at() alone would throw.
std::string InAppPurchase::GetPriceName(const std::string& productID) const {
    return HasPriceName(productID) ? mAllProduct.at(productID) : "No PriceName. ProductID: " + productID;
}

void InAppPurchase::DebugShowAllProduct() const {
    for (const auto& [productID, priceName] : mAllProduct)
        Log::Debug("ProductID:{0}, PriceName:{1}", productID, priceName);
}

// The store must exist before OnStart, which may request prices immediately. The Mac player counts
// as an App Store platform, while the editors get NullIAP.
void InAppPurchaseMgr::OnCreated() {
    SystemService::OnCreated();
    const RuntimePlatform platform = Device::Platform();
    if (platform == RuntimePlatform::Android)
        mIAPImpl = std::make_unique<GoogleIABImpl>();
    else if (platform == RuntimePlatform::IPhone || platform == RuntimePlatform::MacPlayer)
        mIAPImpl = std::make_unique<AppleStoreKitImpl>();
    else
        mIAPImpl = std::make_unique<NullIAP>();
}

void InAppPurchaseMgr::OnStart() {
    // The login may have finished before this component starts. Waiting for OnLogin would then
    // miss it.
    if (World::GameLogin()->IsLogin)
        RequestPrices();
    else
        World::GameLoginEvents()->OnLogin.Add(this, [this](const LoginResult&) { RequestPrices(); });
}

void InAppPurchaseMgr::RequestPrices() {
    // Unsubscribes first, so that a later login does not request the prices a second time.
    World::GameLoginEvents()->OnLogin.RemoveAll(this);
    mIAPImpl->ReqProductData([this] { fireInit(); });
}

void InAppPurchaseMgr::fireInit() {
    // Set before the event, so listeners already find it true. With the App Store class it stays
    // false, as that never calls back.
    IsInit = true;
    OnInit.Raise();
}

} // namespace Vyperon
