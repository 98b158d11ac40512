// The registry of all data tables: `UserServer::Table.Snake.GetByID("S001")`. TableLoader fills it at login.
#pragma once

#include "foundation/tables/const_table.h"
#include "foundation/tables/hero_tables.h"
#include "foundation/tables/item_tables.h"
#include "foundation/tables/reward_tables.h"

namespace Vyperon {

struct TableSet {
    LvTable Lv;
    BulletTable Bullet;
    SnakeTable Snake;
    ItemTable Item;
    TreasureElementTable TreasureElement;
    ConstTable Const;
    MerchantScheduleTable MerchantSchedule;
    MerchantCommodityTable MerchantCommodity;
    ShopTable Shop;
    AnnouncementTable Announcement;
    EventTable Event;
    EventTaskTable EventTask;
    DailyRewardTable DailyReward;
    NightRewardTable NightReward;
    AssetRewardTable AssetReward;
    SkillTable Skill;
    DamageTable Damage;
    PropsTable Prop;
    EquipTable Equip;
    BuffTable Buff;
    EmojiTable Emoji;
    SkillEffectTable SkillEffect;
    ActivityRewardTable ActivityReward;
    UIConstTable UIConst;

    // In load order.
    std::vector<ITable*> GetAll();
    // Fills every table from the texts that ship with the program. Needs no engine; throws on a missing or bad text.
    void LoadShipped();
};

// Where a table's text lies among the assets, and in the design bundle.
std::string TableAssetPath(const ITable& table);
// Throws when the program ships without it.
std::string ReadShippedTable(const ITable& table);

namespace UserServer {
// The client's tables, for the main thread. A server keeps a TableSet of its own.
extern TableSet Table;
} // namespace UserServer

} // namespace Vyperon
