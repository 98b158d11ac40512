// Services that only phones have. These base classes are their null forms; a platform or a test overrides them and
// hands them out through its Device.
#pragma once

#include "engine/core/event.h"
#include "engine/core/fields.h"

#include <cstdint>

namespace Vyperon {

// The store's billing service. Every operation answers through a notice.
class StoreBilling {
public:
    static constexpr int kAlreadyOwned = 7;

    struct Purchase {
        std::string packageName, orderId, productId, developerPayload, type;
        std::int64_t purchaseTime = 0;
        int purchaseState = 0;
        std::string purchaseToken, signature, originalJson;
        VY_FIELDS(packageName, orderId, productId, developerPayload, type, purchaseTime, purchaseState, purchaseToken,
                  signature, originalJson)
    };
    struct Product {
        std::string productId, price, priceCurrencyCode;
    };

    virtual ~StoreBilling() = default;
    virtual void EnableLogging(bool /*enabled*/) {}
    virtual void Init(const std::string& /*publicKey*/) { NotSupported.Raise("this platform has no store"); }
    virtual void QueryInventory(const std::vector<std::string>& /*productIds*/) { QueryFailed.Raise("no store"); }
    virtual void Buy(const std::string& /*productId*/) { PurchaseFailed.Raise("no store", 0); }
    virtual void Consume(const std::string& /*productId*/) { ConsumeFailed.Raise("no store"); }

    Event<> Supported, AwaitingVerification;
    Event<const std::string&> NotSupported, QueryFailed, ConsumeFailed;
    // The purchases not yet consumed, and the products asked for.
    Event<const std::vector<Purchase>&, const std::vector<Product>&> QuerySucceeded;
    Event<const Purchase&> PurchaseSucceeded, ConsumeSucceeded;
    Event<const std::string&, int> PurchaseFailed;
};

// Signing in with Facebook.
class SocialLogin {
public:
    virtual ~SocialLogin() = default;
    virtual bool IsAvailable() const { return false; }
    virtual bool IsInitialized() const { return false; }
    virtual void Init(Action /*done*/, std::function<void(bool isGameShown)> /*onVisibility*/) {}
    virtual void ActivateApp() {}
    // Calls back with the user's id, or with none when the sign-in did not happen.
    virtual void LogIn(const std::vector<std::string>& /*readPermissions*/,
                       std::function<void(const std::string& userId)> done) {
        done("");
    }
    virtual void LogOut() {}
};

} // namespace Vyperon
