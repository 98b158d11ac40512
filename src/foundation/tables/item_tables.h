// The tables of what a player holds and sees besides heroes: items, props, equipment, treasure, emoticons and levels.
#pragma once

#include "engine/core/big_int.h"
#include "engine/core/enum.h"
#include "foundation/tables/table.h"

#include <functional>

namespace Vyperon {

VY_ENUM(ERarity, int, Level_1 = 1, Level_2, Level_3);

// How many of an item the current account holds. The account layer sets it; unset, nothing is held.
extern std::function<int(const std::string& itemId)> HeldItemCount;

// A prop or a piece of equipment as the shop shows it.
struct ShopItem {
    enum class EItemType { Null, Food, Prop, Material, Equipment };

    std::string ID, Icon;
    EItemType ItemType{};
    ERarity Rarity{};
    BigInt BuyDiamond;
    std::string Name, Desc;
};

// An item used within a match.
struct ItemRow : NamedRow {
    enum class EFireCondition { StageStart, Manual, Other };
    enum class EEffectType { Nothing, AddPowerInStartGame, Radius, AddPower, MoveSpeed, Pacage, Scroll };

    std::string ID, Icon, Effect;
    int RandomType = 0, Num = 0;
    EFireCondition FireCondition{};
    EEffectType EffectType{};
    float EffectValue = 0, EffectTime = 0, CD = 0;
    ECurrency PriceCurrency{};
    int PriceValue = 0;
    bool IsLobbyVisible = false, IsGamePlayVisible = false, IsEquipable = false;
    int MinDeadPrice = 0, MaxDeadPrice = 0;
    VY_FIELDS(ID, NameTerm, DescTerm, Icon, Effect, RandomType, Num, FireCondition, EffectType, EffectValue, EffectTime,
              CD, PriceCurrency, PriceValue, IsLobbyVisible, IsGamePlayVisible, IsEquipable, MinDeadPrice, MaxDeadPrice)

    // The price offered after a death: drawn on first use and kept in this copy of the row.
    int DeadPrice();
    // The dead price as a share of the usual one; 1 for a free item.
    float Discount();

private:
    int deadPrice_ = 0;
};

class ItemTable final : public KeyedTable<ItemRow, std::string> {
public:
    using EFireCondition = Row::EFireCondition;
    using EEffectType = Row::EEffectType;
    static constexpr int MaxRandomCount = 5;

    ItemTable();
    const std::vector<Row>& GetAllRow() const { return GetAllRows(); }
    // Throws when the table is empty.
    Row RandomOne() const;
    // One item from each of up to MaxRandomCount different random groups.
    std::vector<Row> BuildGamePlayRandomItems() const;

private:
    void Accept(const std::vector<Row>& rows) override;

    std::vector<std::vector<std::string>> gamePlayGroups_;
};

// What props and equipment have in common.
struct GoodsRow : NamedRow {
    std::string ID, Icon;
    ERarity Rarity{};
    bool IsActive = false, IsBuyable = false;
    int Weight = 0;
    BigInt BuyDiamond;
    VY_FIELDS(ID, Icon, Rarity, IsActive, IsBuyable, Weight, BuyDiamond, NameTerm, DescTerm)
};

struct PropsRow : GoodsRow {
    enum class EPropsType { Null, Food, Prop, Material, Equipment };

    EPropsType Inv_Type{};
    // The effect's name and its amount.
    std::string Value1;
    int Value2 = 0;
    std::string HowToGain;
    VY_FIELDS_WITH_BASE(GoodsRow, Inv_Type, Value1, Value2, HowToGain)
};

class PropsTable final : public KeyedTable<PropsRow, std::string> {
public:
    using EPropsType = Row::EPropsType;

    PropsTable();
    std::vector<std::string> GetAllProductID() const { return Column(GetAllRows(), &Row::ID); }
    std::vector<Row> GetByType(EPropsType type) const;
    std::vector<Row> GetByType_Mine(EPropsType type) const;
    // Throws when no prop has the effect.
    std::string GetIDByEffect(const std::string& effect) const;
    // An empty entry for an unknown id.
    ShopItem GetItem(const std::string& id) const;
};

struct EquipRow : GoodsRow {
    // All selects every slot in queries; ALL is a slot of its own.
    VY_NESTED_ENUM(EEquipType, int, All, Head, Tail, Treasure, ALL);

    EEquipType Type{};
    bool IsForcedRefund = false;
    int HP = 0, Attack = 0, Defense = 0;
    double LengthRank = 0, SpeedRank = 0, AgilityRank = 0, AppetiteRank = 0, CooldownRank = 0;
    double InitialLength = 0, MaxLength = 0, BaseSpeed = 0, MaxSpeed = 0, Acceleration = 0, Steering = 0;
    double AbsorbRange = 0, GrowthRatio = 0;
    std::string Skill;
    VY_FIELDS_WITH_BASE(GoodsRow, Type, IsForcedRefund, HP, Attack, Defense, LengthRank, SpeedRank, AgilityRank,
                        AppetiteRank, CooldownRank, InitialLength, MaxLength, BaseSpeed, MaxSpeed, Acceleration,
                        Steering, AbsorbRange, GrowthRatio, Skill)

    // One line for each ability that the piece changes, such as "Speed:+0.5".
    std::string Contents() const;
};

class EquipTable final : public KeyedTable<EquipRow, std::string> {
public:
    using EEquipType = Row::EEquipType;

    EquipTable();
    std::vector<std::string> GetAllProductID() const { return Column(GetAllRows(), &Row::ID); }
    std::vector<Row> GetByType(EEquipType type) const;
    std::vector<Row> GetByType_Mine(EEquipType type) const;
    std::vector<Row> GetAllBuyableEquip() const;
    std::vector<Row> GetAllActiveEquip() const;
    // An empty entry for an unknown id.
    ShopItem GetItem(const std::string& id) const;
};

struct TreasureElementRow {
    enum class EType { Gold, Diamond, Ticket, ItemID, Fragment };

    int ID = 0;
    EType Type{};
    std::string ItemID;
    int Value = 0, Weight = 0;
    VY_FIELDS(ID, Type, ItemID, Value, Weight)

    bool IsGold() const { return Type == EType::Gold; }
    bool IsDiamond() const { return Type == EType::Diamond; }
    bool IsTicket() const { return Type == EType::Ticket; }
    bool IsItem() const { return Type == EType::ItemID; }
    bool IsFragment() const { return Type == EType::Fragment; }
};

class TreasureElementTable final : public KeyedTable<TreasureElementRow, int> {
public:
    using EType = Row::EType;
    TreasureElementTable();
};

struct EmojiRow : NamedRow {
    std::string ID, LocalName, Icon;
    VY_FIELDS(ID, LocalName, NameTerm, DescTerm, Icon)
};

class EmojiTable final : public KeyedTable<EmojiRow, std::string> {
public:
    EmojiTable();
    const std::vector<Row>& GetAllRow() const { return GetAllRows(); }
};

struct LvRow {
    enum class EUnlock { Nothing, CelebrationMode, WorldSpeak, TweTeamFight, CreateGuild, CreateRoom };

    int Lv = 0, Exp = 0, StartEnergy = 0, AbsorbRange = 0, Speed = 0, RewardGold = 0, RewardTicket = 0;
    std::string RewardSkin;
    EUnlock Unlock{};
    VY_FIELDS(Lv, Exp, StartEnergy, AbsorbRange, Speed, RewardGold, RewardTicket, RewardSkin, Unlock)
};

class LvTable final : public KeyedTable<LvRow, int> {
public:
    using EUnlock = Row::EUnlock;
    LvTable();
};

struct UIConstRow {
    std::string ID;
    int Value = 0;
    std::string Value2, Value3, Value4;
    VY_FIELDS(ID, Value, Value2, Value3, Value4)
};

class UIConstTable final : public KeyedTable<UIConstRow, std::string> {
public:
    UIConstTable();
    bool HasByID(const std::string& id) const { return !id.empty() && Find(id); }
};

} // namespace Vyperon
