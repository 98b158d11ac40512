// Commands of the shops, the backpack, the hero showcase and the naming windows.
#pragma once

#include "userserver/commands/command.h"

namespace Vyperon {

using Values::EQueryString;

// The key in Items.IDNums under which refresh tickets are counted.
inline constexpr const char* kRefreshTicketID = "E0033";

// Unlike the user server's other enumerations, this one travels by name.
void WriteJson(JsonWriter writer, EQueryString value);

// What the two shop queries share. A query that succeeds opens its shop's buys for the rest of the run.
template <class Self>
struct ShopQuery : AccountCommand<Self> {
    EQueryString Refresh{};
    // Read again once the result is in: when true, BeforeOk takes one ticket off the account.
    bool UseTicket = false;
    // RefreshTicketID below stays out of this list. It is local data that QueryPropsShop::BeforeOk
    // reads to choose which item to lower.
    VY_FIELDS(Refresh, UseTicket)
    std::string RefreshTicketID = kRefreshTicketID;

    // Waits for the result, which decides whether buying opens.
    auto RequestAsync() const {
        // Blocks the caller until the answer is there. The base has to be named, since a plain
        // RequestAsync() would call this method again.
        auto result = AccountCommand<Self>::RequestAsync().get();
        // With another code the flags keep their value, so a failed query does not close a shop
        // opened earlier.
        if (result.Code == ECode::Ok)
            Self::OpenBuying();
        // Wraps the finished result in a task again, so callers can treat this like a request that
        // is still running.
        return FinishedTask(std::move(result));
    }
};

// The part of the answer that both shops have in common. Each shop's Result derives from it and
// adds its own list of goods.
struct ShopOffer : Response {
    bool CanRefresh = false;
    DateTime NextRefreshTime;
    TimeSpan RemainTime;
    double Discount = 0;
    // The balance after the query, not the price. BeforeOk overwrites the account's diamonds with
    // it.
    BigInt Diamond_BigInt;
    int RefreshNeedDiamond = 0;
    VY_FIELDS_WITH_BASE(Response, CanRefresh, NextRefreshTime, RemainTime, Discount, Diamond_BigInt, RefreshNeedDiamond)
    static std::vector<std::string_view> Required() { return {"Diamond_BigInt"}; }
};

// Passes itself as Self, which is how RequestAsync reaches this type's OpenBuying without a
// virtual call.
struct QueryPropsShop : ShopQuery<QueryPropsShop> {
    struct Result : ShopOffer {
        // Whether each offered item has been bought.
        OrderedMap<std::string, bool> PropsList;
        VY_FIELDS_WITH_BASE(ShopOffer, PropsList)
    };
    static void OpenBuying();
    void BeforeOk(const Result& result, Account& account) const;
};

struct QuerySnakeShop : ShopQuery<QuerySnakeShop> {
    struct Result : ShopOffer {
        std::vector<std::string> SnakeList;
        VY_FIELDS_WITH_BASE(ShopOffer, SnakeList)
    };
    // Raises the flags of two commands, BuySnake and BuySkin, since both buy from this shop.
    static void OpenBuying();
    void BeforeOk(const Result& result, Account& account) const;
};

struct BuyProps : AccountCommand<BuyProps> {
    // One flag for the whole program, not one for each command object. It starts false and
    // QueryPropsShop::OpenBuying sets it.
    static inline bool canUseBuyProps = false;
    // Null means that the purchase may go ahead; otherwise this is the text that says which query
    // has to come first.
    static const char* Refusal();

    std::string PropsID;
    int BuyNums = 0;
    VY_FIELDS(PropsID, BuyNums)

    struct Result : Response {
        BigInt Diamond_BigInt;
        std::string BuyPropsID;
        // The type is written with its namespace because the member has the same name, which would
        // otherwise change meaning inside this struct.
        Vyperon::AccountItems AccountItems;
        VY_FIELDS_WITH_BASE(Response, Diamond_BigInt, BuyPropsID, AccountItems)
        static std::vector<std::string_view> Required() { return {"Diamond_BigInt", "AccountItems"}; }
    };
    void BeforeOk(const Result& result, Account& account) const;
};

struct BuySnake : AccountCommand<BuySnake> {
    // Raised together with BuySkin::canUseBuySkin, yet kept apart so that each command's Refusal
    // reads only its own flag.
    static inline bool canUseBuySnake = false;
    static const char* Refusal();

    std::string SkinID;
    bool Discount = false;
    VY_FIELDS(SkinID, Discount)

    struct Result : Response {
        BigInt Diamond_BigInt;
        std::string BuyskinID;
        // The full snake data after the purchase. BeforeOk replaces the account's copy with it, so
        // nothing is merged.
        Vyperon::AccountSnake AccountSnake;
        VY_FIELDS_WITH_BASE(Response, Diamond_BigInt, BuyskinID, AccountSnake)
        static std::vector<std::string_view> Required() { return {"Diamond_BigInt", "AccountSnake"}; }
    };
    void BeforeOk(const Result& result, Account& account) const;
};

struct BuySkin : AccountCommand<BuySkin> {
    static inline bool canUseBuySkin = false;
    static const char* Refusal();

    std::string SkinID;
    bool Discount = false;
    VY_FIELDS(SkinID, Discount)

    struct Result : Response {
        BigInt Diamond_BigInt;
        // Has the same role as AccountSnake in BuySnake::Result, under another field name.
        AccountSnake Snake;
        std::string BuySkinID;
        VY_FIELDS_WITH_BASE(Response, Diamond_BigInt, Snake, BuySkinID)
        static std::vector<std::string_view> Required() { return {"Diamond_BigInt", "Snake"}; }
    };
    void BeforeOk(const Result& result, Account& account) const;
};

struct UseProps : AccountCommand<UseProps> {
    std::string PropsID;
    VY_FIELDS(PropsID)

    struct Result : Response {
        // Diamonds gained.
        int GetResource = 0;
        // The skins, equipment and buffs now held.
        std::vector<std::string> IDs;
        // IDs, Equips and Buff are complete sets that replace the account's, while GetResource is
        // added to the balance.
        EquipsByKey Equips;
        BuffsByID Buff;
        // BeforeOk does not apply GetItem or GetBuff; the account is updated from the four fields
        // above.
        std::string GetItem;
        BuffsByID GetBuff;
        VY_FIELDS_WITH_BASE(Response, GetResource, IDs, Equips, Buff, GetItem, GetBuff)
        static std::vector<std::string_view> Required() { return {"IDs", "Equips", "Buff"}; }
    };
    void BeforeOk(const Result& result, Account& account) const;
};

// Moves a piece of equipment to the hero TypeID. Up to two heroes change, the new wearer and the
// one that loses the piece, and BeforeOk updates both along with the wearer noted on each piece.
struct ChangeEquip : AccountCommand<ChangeEquip> {
    std::string NewEquipKey, OldEquipKey, TypeID;
    EEquipType eEquipType{};
    VY_FIELDS(NewEquipKey, OldEquipKey, TypeID, eEquipType)

    struct Result : Response {
        // Always applied, and after oldSnakeData, so it wins if both describe the same hero.
        SnakeData newSnakeData;
        // The hero that wore the piece before.
        std::optional<SnakeData> oldSnakeData;
        VY_FIELDS_WITH_BASE(Response, newSnakeData, oldSnakeData)
        static std::vector<std::string_view> Required() { return {"newSnakeData"}; }
    };
    void BeforeOk(const Result& result, Account& account) const;
};

// The one-sided form of ChangeEquip: a piece is released, no other takes its place, and a single
// hero comes back.
struct TakeOffEquip : AccountCommand<TakeOffEquip> {
    std::string OldEquipKey, TypeID;
    EEquipType eEquipType{};
    VY_FIELDS(OldEquipKey, TypeID, eEquipType)

    struct Result : Response {
        SnakeData snakedata;
        VY_FIELDS_WITH_BASE(Response, snakedata)
        static std::vector<std::string_view> Required() { return {"snakedata"}; }
    };
    void BeforeOk(const Result& result, Account& account) const;
};

struct ChangeSkin : AccountCommand<ChangeSkin> {
    std::optional<std::string> OldEquipID;
    std::string NewEquipID;
    bool IsFight = false;
    // SnakeTypeID below is not in this list. The caller sets it for BeforeOk, because the result
    // does not say which hero wears the skin.
    VY_FIELDS(OldEquipID, NewEquipID, IsFight)
    std::string SnakeTypeID;

    struct Result : Response {
        // These are separate from the command's members of the same names; BeforeOk applies this
        // NewEquipID, not the requested one.
        std::string OldEquipID, NewEquipID;
        std::vector<std::string> AlreadyEquipedIDs;
        VY_FIELDS_WITH_BASE(Response, OldEquipID, NewEquipID, AlreadyEquipedIDs)
        static std::vector<std::string_view> Required() { return {"NewEquipID", "AlreadyEquipedIDs"}; }
    };
    void BeforeOk(const Result& result, Account& account) const;
};

struct ChangePlayerName : AccountCommand<ChangePlayerName> {
    std::string NewName;
    // BeforeOk does not look at this. The result brings both the diamonds and the ticket count, so
    // neither is worked out locally.
    bool UseTicket = false;
    VY_FIELDS(NewName, UseTicket)

    struct Result : Response {
        BigInt Diamond_BigInt;
        int ChangeNameTicket = 0;
        std::string Name;
        VY_FIELDS_WITH_BASE(Response, Diamond_BigInt, ChangeNameTicket, Name)
        static std::vector<std::string_view> Required() { return {"Diamond_BigInt", "Name"}; }
    };
    void BeforeOk(const Result& result, Account& account) const;
};

} // namespace Vyperon
