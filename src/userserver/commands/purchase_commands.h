// Commands that turn a store purchase into diamonds.
#pragma once

#include "userserver/commands/command.h"

namespace Vyperon {

// Passes `Self` on to the bases, so that the address is made from the concrete command's name and
// not from this template's.
template <class Self>
struct PurchaseCommand : AccountCommand<Self> {
    std::string ShopID, PurchaseJson, ReceiptBase64;
    VY_FIELDS(ShopID, PurchaseJson, ReceiptBase64)

    struct Result : Response {
        AccountInfo Info;
        AccountItems Items;
        // Both parts replace what the account holds, so an Ok reply that lacks either one counts
        // as an error and leaves the account alone.
        VY_FIELDS_WITH_BASE(Response, Info, Items)
        static std::vector<std::string_view> Required() { return {"Info", "Items"}; }
    };
    // Stores the server's totals instead of adding an amount, so handling the same reply twice
    // does not credit the purchase twice. `ok` already sees the new balance.
    void BeforeOk(const Result& result, Account& account) const {
        account.Info = result.Info;
        account.Items = result.Items;
    }
};

// This and IABBuy have the same fields and handling; the type name alone sends them to different
// operations.
struct IAPBuy : PurchaseCommand<IAPBuy> {};
struct IABBuy : PurchaseCommand<IABBuy> {};

// The App Store's verdict on a receipt. The internal errors 0 to 10 share one number.
enum class EStatus {
    ReceiptIsValid = 0,
    NoData = 21000,
    Malformed = 21002,
    // The names without a number count on from 21002: this is 21003, and InvoiceProductionError is
    // 21008. Inserting a name in between would shift those after it away from the App Store's
    // numbers.
    NotAuthenticated,
    SharedSecretError,
    InvoiceServerError,
    SubscriptionExpired,
    InvoiceTestError,
    InvoiceProductionError,
    InvoiceAuthorizedError = 21010,
    InternalDataAccessError0 = 21100,
    // Equal to the enumerator above, so a switch cannot have a case for both. Codes such as 21150
    // have no name; to catch the whole group, compare against the range 21100 to 21199.
    InternalDataAccessError10 = 21100,
    InternalDataAccessError99 = 21199
};

struct AppleVerifyReceipt : AccountCommand<AppleVerifyReceipt> {
    std::string ReceiptBase64;
    template <class Self, class Visit>
    static void ListFields(Visit&& visit) {
        // The hyphen cannot appear in a C++ member name, so the field list is spelled out instead
        // of using VY_FIELDS.
        visit("receipt-data", &Self::ReceiptBase64);
    }

    struct Receipt {
        std::string OriginalPurchaseDatePst, PurchaseDateMillisecond, UID, OriginalTransactionID, TransactionID, Vendor;
        std::string ItemID, ProductID, PurchaseDate, OriginalPurchaseDate, PurchaseDatePst, Bid;
        // The millisecond times are kept as text, like the other dates; a caller that wants to
        // calculate with them has to convert them.
        std::string OriginalPurchaseDateMillsecond;
        int Bvrs = 0, Quantity = 0;

        template <class Self, class Visit>
        static void ListFields(Visit&& visit) {
            visit("original_purchase_date_pst", &Self::OriginalPurchaseDatePst);
            visit("purchase_date_ms", &Self::PurchaseDateMillisecond);
            visit("unique_identifier", &Self::UID);
            visit("original_transaction_id", &Self::OriginalTransactionID);
            visit("bvrs", &Self::Bvrs);
            visit("transaction_id", &Self::TransactionID);
            visit("quantity", &Self::Quantity);
            visit("unique_vendor_identifier", &Self::Vendor);
            visit("item_id", &Self::ItemID);
            visit("product_id", &Self::ProductID);
            visit("purchase_date", &Self::PurchaseDate);
            visit("original_purchase_date", &Self::OriginalPurchaseDate);
            visit("purchase_date_pst", &Self::PurchaseDatePst);
            visit("bid", &Self::Bid);
            visit("original_purchase_date_ms", &Self::OriginalPurchaseDateMillsecond);
        }
    };

    struct Result : Response {
        // Starts at 0, the same number as ReceiptIsValid, so look at Code first: after a failed
        // call this is 0 as well.
        EStatus Status{};
        std::string Exception, LatestReceipt, LatestReceiptInfo, LatestExpiredReceiptInfo, PendingRenewalInfo;
        // Qualified because the member hides the nested type of the same name.
        AppleVerifyReceipt::Receipt Receipt;
        bool IsRetryable = false;

        template <class Self, class Visit>
        static void ListFields(Visit&& visit) {
            // Brings in Code and Msg. Without them Code would stay Unknown, and Finish would treat
            // each reply as a failure.
            Response::ListFields<Response>(visit);
            visit("Status", &Self::Status);
            visit("Exception", &Self::Exception);
            visit("receipt", &Self::Receipt);
            visit("latest_receipt", &Self::LatestReceipt);
            visit("latest_receipt_info", &Self::LatestReceiptInfo);
            visit("latest_expired_receipt_info", &Self::LatestExpiredReceiptInfo);
            visit("pending_renewal_info", &Self::PendingRenewalInfo);
            visit("is-retryable", &Self::IsRetryable);
        }
    };
};

} // namespace Vyperon
