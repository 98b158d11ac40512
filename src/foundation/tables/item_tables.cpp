/*
 * Draws, filters and converts the rows of items, props and equipment. At load ItemTable sorts the
 * IDs of visible items into groups by RandomType, and BuildGamePlayRandomItems later draws from
 * those groups. The lists of held goods depend on HeldItemCount, which has to be assigned first.
 * Props and equipment share one helper that makes a ShopItem from a row.
 */
#include "foundation/tables/item_tables.h"

#include "engine/math/random.h"
#include "foundation/tables/row_reader.h"
#include "foundation/text/term_store.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace Vyperon {

// While this is unassigned nothing counts as held, so GetByType_Mine gives an empty list for props
// and equipment alike.
std::function<int(const std::string&)> HeldItemCount;

namespace {

template <class Row>
std::vector<Row> OnlyHeld(std::vector<Row> rows) {
    // The function is tested before it is called, since calling an empty std::function throws. A
    // count of 1 is enough to keep a row.
    std::erase_if(rows, [](const Row& row) { return !HeldItemCount || HeldItemCount(row.ID) < 1; });
    return rows;
}

ShopItem ShopItemOf(const GoodsRow& row, ShopItem::EItemType type) {
    return {.ID = row.ID,
            .ItemType = type,
            .Rarity = row.Rarity,
            .BuyDiamond = row.BuyDiamond,
            .Name = row.Name(),
            .Desc = row.Desc()};
}

} // namespace

// Draws the price on the first call and keeps it in this row object. A copy made before that call
// draws its own price, while a later copy carries the same one. A value of 0 or less counts as not
// yet drawn.
int ItemRow::DeadPrice() {
    if (deadPrice_ <= 0)
        deadPrice_ = Random::Range(MinDeadPrice, MaxDeadPrice);
    return deadPrice_;
}

float ItemRow::Discount() {
    // A drawn price of 150 against a PriceValue of 200 gives 0.75. The casts matter, as dividing
    // whole numbers would give 0. A PriceValue of 0 gives 1 and draws no price.
    return PriceValue == 0 ? 1 : static_cast<float>(DeadPrice()) / static_cast<float>(PriceValue);
}

ItemTable::ItemTable() : KeyedTable({"Item", ReadRows<Row>, IdOf, "ID({0}) doesn't exist."}) {}

void ItemTable::Accept(const std::vector<Row>& rows) {
    // Without this, a second load would add its IDs to the old groups.
    gamePlayGroups_.clear();
    std::unordered_map<int, std::size_t> groupOfType;
    for (const Row& row : rows) {
        // emplace leaves a known type with the group it has and gives a new type the next number:
        // types 5, 2, 5 get groups 0, 1, 0.
        const std::size_t group = groupOfType.emplace(row.RandomType, groupOfType.size()).first->second;
        // Grows for hidden rows too, so that the group number is a valid index whichever row
        // brings the type in.
        gamePlayGroups_.resize(groupOfType.size());
        if (row.IsGamePlayVisible)
            gamePlayGroups_[group].push_back(row.ID);
    }
    // Has to wait until the loop is done, because removing a group shifts the indexes kept in
    // groupOfType. From here on each group has at least one ID to pick.
    std::erase_if(gamePlayGroups_, [](const auto& group) { return group.empty(); });
}

ItemRow ItemTable::RandomOne() const {
    if (GetAllRows().empty())
        throw std::out_of_range("The item table is empty.");
    return Random::Pick(GetAllRows());
}

std::vector<ItemRow> ItemTable::BuildGamePlayRandomItems() const {
    // Holds the indexes of groups not drawn yet. Each drawn index is taken out, so a group gives
    // at most one item, and three groups give at most three items however high MaxRandomCount is.
    std::vector<std::size_t> undrawn(gamePlayGroups_.size());
    std::iota(undrawn.begin(), undrawn.end(), 0);
    std::vector<Row> items;
    while (!undrawn.empty() && items.size() < MaxRandomCount) {
        const std::size_t group = Random::Pick(undrawn);
        std::erase(undrawn, group);
        items.push_back(GetByID(Random::Pick(gamePlayGroups_[group])));
    }
    return items;
}

PropsTable::PropsTable() : KeyedTable({"Prop", ReadRows<Row, Nulls::Ignored>, IdOf}) {}

std::vector<PropsRow> PropsTable::GetByType(EPropsType type) const {
    return RowsWhere([type](const Row& row) { return row.Inv_Type == type; });
}

std::vector<PropsRow> PropsTable::GetByType_Mine(EPropsType type) const {
    return OnlyHeld(GetByType(type));
}

std::string PropsTable::GetIDByEffect(const std::string& effect) const {
    // Takes the first row whose Value1 matches, so an effect shared by several props gives only
    // one of them.
    const auto row = std::ranges::find(GetAllRows(), effect, &Row::Value1);
    if (row == GetAllRows().end())
        throw std::invalid_argument("Can't found Prop ID(" + effect + ")");
    return row->ID;
}

ShopItem PropsTable::GetItem(const std::string& id) const {
    const Row* row = Find(id);
    // An unknown ID gives an empty ShopItem and not an exception, so the caller has to check the
    // result.
    if (!row)
        return {};
    // The cast needs both enums to use the same numbers from Food to Material, so they must be
    // changed together. Kinds outside that range become Null.
    const bool isShopKind = row->Inv_Type >= EPropsType::Food && row->Inv_Type <= EPropsType::Material;
    return ShopItemOf(*row, isShopKind ? static_cast<ShopItem::EItemType>(row->Inv_Type) : ShopItem::EItemType::Null);
}

std::string EquipRow::Contents() const {
    // The position decides the name: LengthRank uses AbilityValue_Name_001 and CooldownRank
    // AbilityValue_Name_005. Reordering the array would put names on the wrong values.
    const std::array ranks{LengthRank, SpeedRank, AgilityRank, AppetiteRank, CooldownRank};
    std::string lines;
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        if (ranks[i] == 0)
            continue;
        const std::string ability = TermStore::GetTranslation(fmt::format("AbilityValue_Name_{:03}", i + 1));
        // The line break goes in front of each line but the first, so the text does not end in an
        // empty line. Gains are shown with a plus sign.
        lines += fmt::format("{}{}:{:+}", lines.empty() ? "" : "\n", ability, ranks[i]);
    }
    return lines;
}

EquipTable::EquipTable() : KeyedTable({"Equipment", ReadRows<Row, Nulls::Ignored>, IdOf}) {}

std::vector<EquipRow> EquipTable::GetByType(EEquipType type) const {
    // All is a wildcard here and lets each row through, whatever its Type.
    return RowsWhere([type](const Row& row) { return type == EEquipType::All || row.Type == type; });
}

std::vector<EquipRow> EquipTable::GetByType_Mine(EEquipType type) const {
    return OnlyHeld(GetByType(type));
}

std::vector<EquipRow> EquipTable::GetAllBuyableEquip() const {
    return RowsWhere(std::mem_fn(&Row::IsBuyable));
}

std::vector<EquipRow> EquipTable::GetAllActiveEquip() const {
    return RowsWhere(std::mem_fn(&Row::IsActive));
}

ShopItem EquipTable::GetItem(const std::string& id) const {
    const Row* row = Find(id);
    return row ? ShopItemOf(*row, ShopItem::EItemType::Equipment) : ShopItem{};
}

TreasureElementTable::TreasureElementTable()
    : KeyedTable({"TreasureElement", ReadRows<Row>, IdOf, "ID({0}) doesn't exist."}) {}

EmojiTable::EmojiTable() : KeyedTable({"Emoji", ReadRows<Row>, IdOf, "Can't found ID:{0}"}) {}

// Keyed by level, so it brings its own key function in place of IdOf, and its own message for a
// level that occurs twice.
LvTable::LvTable()
    : KeyedTable({.fileName = "Lv",
                  .read = ReadRows<Row, Nulls::Ignored>,
                  .keyOf = [](const Row& row) { return row.Lv; },
                  .duplicateKey = "Same Lv:{0}"}) {}

UIConstTable::UIConstTable() : KeyedTable({"UIConst", ReadRows<Row>, IdOf}) {}

} // namespace Vyperon
