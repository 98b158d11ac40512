/*
 * Defines the shared table set, the order in which its tables load, and the paths of their texts.
 * LoadShipped and TableLoader both walk the list from GetAll, and both can read through
 * ReadShippedTable.
 */
#include "foundation/tables/tables.h"

#include "engine/core/files.h"
#include "foundation/text/term_store.h"

namespace Vyperon {

TableSet UserServer::Table;

std::string NamedRow::Name() const {
    return TermStore::GetTranslation(NameTerm);
}

std::string NamedRow::Desc() const {
    return TermStore::GetTranslation(DescTerm);
}

// The pointers lead into this set, so they are valid only while it lives and stays in place. A
// table left out here is skipped by LoadShipped.
std::vector<ITable*> TableSet::GetAll() {
    return {&Lv,
            &Bullet,
            &Snake,
            &Item,
            &TreasureElement,
            &Const,
            &MerchantSchedule,
            &MerchantCommodity,
            &Shop,
            &Announcement,
            &Event,
            &EventTask,
            &DailyReward,
            &NightReward,
            &AssetReward,
            &Skill,
            &Damage,
            &Prop,
            &Equip,
            &Buff,
            &Emoji,
            &SkillEffect,
            &ActivityReward,
            &UIConst};
}

// Stops at the first exception; tables earlier in the order stay filled.
void TableSet::LoadShipped() {
    for (ITable* table : GetAll())
        table->Init(ReadShippedTable(*table));
}

// The table named "Shop" gives "tables/Shop.json".
std::string TableAssetPath(const ITable& table) {
    return fmt::format("tables/{}.json", table.JsonFileName());
}

std::string ReadShippedTable(const ITable& table) {
    const std::filesystem::path path = InstallDirectory() / "assets" / TableAssetPath(table);
    if (auto text = ReadFile(path))
        return std::move(*text);
    throw std::runtime_error("Cannot read " + path.string());
}

} // namespace Vyperon
