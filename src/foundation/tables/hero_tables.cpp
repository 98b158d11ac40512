/*
 * Sets up the hero, skill, damage, bullet and buff tables with their file, reader and key, and
 * answers questions about skins. The row methods turn raw columns into skill lists, translated
 * text and colours, while SnakeTable adds checks for empty IDs and lists filtered by a flag.
 */
#include "foundation/tables/hero_tables.h"

#include "foundation/tables/row_reader.h"
#include "foundation/text/term_store.h"

#include <algorithm>
#include <functional>

namespace Vyperon {

std::vector<int> SnakeRow::Skills() const {
    std::vector<int> skills{Skill1, Skill2};
    // Skill1 = 12 with Skill2 = 9999 gives {12}; two placeholders give an empty list.
    std::erase(skills, kNoSkill);
    return skills;
}

std::string SnakeRow::Story() const {
    return TermStore::GetTranslation(StoryTerm);
}

Color SnakeRow::Color() const {
    return Color::ParseHtml(HexColor).value_or(kWhite);
}

SnakeTable::SnakeTable() : KeyedTable({"Snake", ReadRows<Row>, IdOf, "SnakeTable, Can't found SkinID({0})"}) {}

bool SnakeTable::HasByType(const std::string& typeId) const {
    // The empty ID is ruled out first, as it would match a row whose Type is blank.
    return !typeId.empty() && std::ranges::count(GetAllRows(), typeId, &Row::Type) > 0;
}

SnakeRow SnakeTable::GetByID(const std::string& skinId) const {
    // Gives an empty ID its own message; an unknown one is left to the base lookup.
    if (skinId.empty())
        throw std::invalid_argument("SnakeTable.GetByID, skinid is null or empty...");
    return KeyedTable::GetByID(skinId);
}

std::vector<std::string> SnakeTable::GetAllCanBuyHero() const {
    return Column(RowsWhere(std::mem_fn(&Row::IsBuyable)), &Row::ID);
}

std::vector<std::string> SnakeTable::GetAllActiveHero() const {
    return Column(RowsWhere(std::mem_fn(&Row::IsActive)), &Row::ID);
}

SkillTable::SkillTable() : KeyedTable({"Skill", ReadRows<Row>, IdOf, "Can't found ID:{0}"}) {}

SkillEffectTable::SkillEffectTable() : KeyedTable({"SkillEffect", ReadRows<Row>, IdOf, "Can't found ID:{0}"}) {}

DamageTable::DamageTable() : KeyedTable({"Damage", ReadRows<Row>, IdOf, "Can't found ID:{0}"}) {}

BulletTable::BulletTable() : KeyedTable({"Bullet", ReadRows<Row>, IdOf}) {}

BuffTable::BuffTable() : KeyedTable({"Buff", ReadRows<Row, Nulls::Ignored>, IdOf}) {}

} // namespace Vyperon
