/*
 * Finds an item's table row by its id and turns it into the texts, icon, frame, rarity and type to
 * display.
 */
#include "ui/features/item_look.h"

#include "engine/core/log.h"
#include "foundation/tables/tables.h"
#include "ui/framework/common_theme.h"
#include "ui/framework/ui_const.h"

namespace Vyperon {

std::optional<ItemLook> FindItemLook(const std::string& id) {
    using EPropsType = PropsRow::EPropsType;
    const auto look = [](const GoodsRow& row, EPropsType type) {
        return ItemLook{row.Name(), row.Desc(), row.Icon, ImageConst::GetEquipOrPropRarityIcon(row.Rarity),
                        row.Rarity, type};
    };
    const CommonTheme::EItem kind = CommonTheme::GetTable_EquipOrProp(id);
    // Equipment gets a fixed type, while a prop brings its own from Inv_Type. Each row is checked
    // for before it is fetched; a known kind without a row ends at the log line.
    if (kind == CommonTheme::EItem::Equip && UserServer::Table.Equip.HasByID(id))
        return look(UserServer::Table.Equip.GetByID(id), EPropsType::Equipment);
    if (kind == CommonTheme::EItem::Prop && UserServer::Table.Prop.HasByID(id)) {
        const PropsRow row = UserServer::Table.Prop.GetByID(id);
        return look(row, row.Inv_Type);
    }
    Log::Error("道具商店的商品編號錯誤: {}", id);
    return std::nullopt;
}

} // namespace Vyperon
