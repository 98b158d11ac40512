// The tables of heroes and what they fight with: skins, skills, status effects, damage, bullets and buffs.
#pragma once

#include "engine/core/big_int.h"
#include "engine/math/color.h"
#include "foundation/tables/table.h"

namespace Vyperon {

// One skin. The skins of a hero share its Type.
struct SnakeRow : NamedRow {
    // Unknown is 0 and so is what UnlockType holds until it is filled.
    enum class EUnlockType { Unknown, Root, UnlockByPlayNumber, UnlockByKillNumber };
    enum class ERank { Ordinary, Fine, Epic, Legend };
    // Stands in a skill column that holds no skill, and Skills() drops it. No real skill may use
    // this number as its ID, or it would vanish from that list.
    static constexpr int kNoSkill = 9999;

    // ID is the table's key. StoryTerm is not text to show but the key that Story() translates.
    std::string ID, StoryTerm, Showcase, Race, RaceIcon;
    int Class = 0;
    // HexColor stays as text and is parsed on each call of Color(). Type is not unique, so
    // HasByType has to search the rows for it.
    std::string Icon, Model, HexColor, Material, Type, BasicSkinID;
    EUnlockType UnlockType{};
    int UnlockValue = 0;
    ERank Rank{};
    int Energy = 0;
    float Range = 0, Speed = 0;
    int ClaimFragment = 0;
    ECurrency ClaimCurrency{};
    int ClaimPrice = 0;
    // Two separate flags: GetAllActiveHero tests only IsActive and GetAllCanBuyHero only
    // IsBuyable, so a skin can be in one list and not in the other.
    bool IsActive = false, IsBuyable = false;
    BigInt FirstBuyDiamond, BuyDiamond;
    float LengthRank = 0, SpeedRank = 0, AgilityRank = 0, AppetiteRank = 0, CooldownRank = 0;
    int Skill1 = 0, Skill2 = 0, Passive1 = 0, Passive2 = 0;
    // NameTerm and DescTerm are inherited from NamedRow but still have to be named here. A new
    // column needs an entry in this list as well as a member.
    VY_FIELDS(ID, NameTerm, DescTerm, StoryTerm, Showcase, Race, RaceIcon, Class, Icon, Model, HexColor, Material, Type,
              BasicSkinID, UnlockType, UnlockValue, Rank, Energy, Range, Speed, ClaimFragment, ClaimCurrency,
              ClaimPrice, IsActive, IsBuyable, FirstBuyDiamond, BuyDiamond, LengthRank, SpeedRank, AgilityRank,
              AppetiteRank, CooldownRank, Skill1, Skill2, Passive1, Passive2)

    // The active skills that the skin has.
    std::vector<int> Skills() const;
    // Translates on each call and keeps nothing, so the text follows what TermStore gives at that
    // time.
    std::string Story() const;
    // White when HexColor is not a colour.
    Vyperon::Color Color() const;
};

// Keyed by skin, not by hero. HasByID answers false for an empty or unknown ID, where GetByID
// throws, so ask it first when an ID may be absent.
class SnakeTable final : public KeyedTable<SnakeRow, std::string> {
public:
    using EUnlockType = Row::EUnlockType;
    using ERank = Row::ERank;

    SnakeTable();
    bool HasByID(const std::string& skinId) const { return !skinId.empty() && Find(skinId); }
    bool HasByType(const std::string& typeId) const;
    // Gives a copy, so changing it does not change the table.
    Row GetByID(const std::string& skinId) const;
    // Gives skin IDs only; GetByID turns one into its row.
    std::vector<std::string> GetAllCanBuyHero() const;
    std::vector<std::string> GetAllActiveHero() const;
};

struct SkillRow {
    enum class EType { Active, Passive };

    int ID = 0;
    std::string Model, Icon, Name;
    EType Type{};
    int CD = 0, UseQuantity = 0;
    // Members of the row itself, whereas SkillEffectRow gets the same two from NamedRow.
    std::string NameTerm, DescTerm;
    VY_FIELDS(ID, Model, Icon, Name, Type, CD, UseQuantity, NameTerm, DescTerm)
};

class SkillTable final : public KeyedTable<SkillRow, int> {
public:
    using EType = Row::EType;
    SkillTable();
};

struct SkillEffectRow : NamedRow {
    int ID = 0;
    std::string Model;
    float DurationTime = 0;
    int Damage = 0, Defense = 0;
    VY_FIELDS(ID, Model, DurationTime, Damage, Defense, NameTerm, DescTerm)
};

class SkillEffectTable final : public KeyedTable<SkillEffectRow, int> {
public:
    SkillEffectTable();
};

struct DamageRow {
    std::string ID;
    int Value = 0;
    VY_FIELDS(ID, Value)
};

class DamageTable final : public KeyedTable<DamageRow, std::string> {
public:
    DamageTable();
};

struct BulletRow {
    std::string ID, Name;
    bool FireBehavior = false;
    // Can hold a fraction such as 0.5, unlike the whole-number CD of SkillRow.
    float CD = 0;
    bool FindTarget = false;
    int PriceGold = 0, PriceDiamond = 0;
    bool IsSoldable = false;
    std::string Desc;
    VY_FIELDS(ID, Name, FireBehavior, CD, FindTarget, PriceGold, PriceDiamond, IsSoldable, Desc)
};

class BulletTable final : public KeyedTable<BulletRow, std::string> {
public:
    BulletTable();
};

struct BuffRow {
    // Counts from 1, so the 0 that Type holds until it is filled is neither of the two kinds.
    enum class EBuffType { OnLogin = 1, OnGamePlay };

    std::string ID, Name, Icon;
    EBuffType Type{};
    bool ShowOnStatus = false;
    std::string NameTerm, DescTerm;
    // A BigInt, so the value may go beyond the range of int.
    BigInt Effect;
    std::string Desc;
    VY_FIELDS(ID, Name, Icon, Type, ShowOnStatus, NameTerm, DescTerm, Effect, Desc)
};

class BuffTable final : public KeyedTable<BuffRow, std::string> {
public:
    using EBuffType = Row::EBuffType;

    BuffTable();
    // The product IDs are the row IDs themselves, and no row is filtered out.
    std::vector<std::string> GetAllProductID() const { return Column(GetAllRows(), &Row::ID); }
};

} // namespace Vyperon
