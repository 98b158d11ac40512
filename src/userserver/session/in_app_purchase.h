// The store's side of buying a diamond pack. A purchase stays unconsumed until the user server has credited it.
#pragma once

#include "userserver/session/event_hubs.h"

#include <map>

namespace Vyperon {

// One platform's store.
class InAppPurchase : public Tracked {
public:
    using BuyOK =
        std::function<void(const std::string& productID, const std::string& purchaseJson, const std::string& receipt)>;
    using BuyFail = std::function<void(const std::string& error)>;

    virtual void ReqProductData(Action onDone) = 0;
    virtual void Buy(const std::string& productID, BuyOK ok, BuyFail fail) = 0;
    virtual void Consume(const std::string& /*productID*/) {}
    // False where the platform has no store, as on the desktop.
    virtual bool CanBuy() const { return true; }

    bool HasPriceName(const std::string& productID) const { return mAllProduct.contains(productID); }
    std::string GetPriceName(const std::string& productID) const;
    void DebugShowAllProduct() const;

protected:
    // From product id to price text.
    std::map<std::string, std::string> mAllProduct;
};

// Picks the platform's store, and asks it for the prices once the player has logged in.
class InAppPurchaseMgr final : public SystemService<InAppPurchaseMgr> {
public:
    bool IsInit = false;
    Event<> OnInit;

    void Buy(const std::string& productID, InAppPurchase::BuyOK ok, InAppPurchase::BuyFail fail) {
        mIAPImpl->Buy(productID, std::move(ok), std::move(fail));
    }
    void Consume(const std::string& productID) { mIAPImpl->Consume(productID); }
    bool CanBuy() const { return mIAPImpl->CanBuy(); }
    bool HasPriceName(const std::string& productID) const { return mIAPImpl->HasPriceName(productID); }
    std::string GetPriceName(const std::string& productID) const { return mIAPImpl->GetPriceName(productID); }

    void OnCreated() override;
    void OnStart() override;
    // Puts another store in the platform's place, such as one that tests drive.
    void UseStore(std::unique_ptr<InAppPurchase> store) { mIAPImpl = std::move(store); }

private:
    void RequestPrices();
    void fireInit();

    std::unique_ptr<InAppPurchase> mIAPImpl;
};

} // namespace Vyperon
