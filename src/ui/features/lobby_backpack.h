// The bag: the player's items on four tabs by kind. A food item can be used, and the window shows what it gave.
#pragma once

#include "foundation/tables/item_tables.h"
#include "ui/lobby/lobby_support.h"

namespace Vyperon {

using EPropsType = PropsRow::EPropsType;

struct Lobby_Backpack_Tag_Context : DataContext {
    Property<EPropsType> Type{this, "Type"};
    Property<std::string> Name{this, "Name"};
    // This tab is shown.
    Property<bool> IsUsing{this, "IsUsing"};
    Command UseTag{this, "UseTag"};
};

struct Lobby_Backpack_Good_Context : DataContext {
    Property<EPropsType> Type{this, "Type"};
    Property<ERarity> Rarity{this, "Rarity"};
    Property<std::string> ID{this, "ID"};
    Property<std::string> Icon{this, "Icon"};
    // The rarity's frame.
    Property<std::string> BG{this, "BG"};
    Property<std::string> Name{this, "Name"};
    Property<std::string> Info{this, "Info"};
    Property<std::string> TypeName{this, "TypeName"};
    Property<std::string> AmountInfo{this, "AmountInfo"};
    Command UseItem{this, "UseItem"};

    // Fills the row from the tables and the account; false for an id that no table has.
    bool Init(const std::string& id);
};

struct Lobby_Backpack_Context : DataContext {
    Property<EPropsType> Tag{this, "Tag"};
    Nested<Lobby_Backpack_Tag_Context> NowUseTag{this, "NowUseTag"};
    Property<bool> IsHaveGood{this, "IsHaveGood"};
    Collection<Lobby_Backpack_Tag_Context> ItemTag{this, "ItemTag"};
    Collection<Lobby_Backpack_Good_Context> ItemGood{this, "ItemGood"};
};

class Lobby_Backpack final : public FrontDialog<Lobby_Backpack_Context> {
public:
    // The tabs, in their order.
    static constexpr std::array List_Tag{EPropsType::Food, EPropsType::Prop, EPropsType::Material,
                                         EPropsType::Equipment};

    Lobby_Backpack() : FrontDialog(UITheme_EWindow::Lobby_Backpack) {}

    static std::string TypeNameOf(EPropsType type);
    void UseTag(int index);
    void UpdateList(EPropsType type);
    // Only food reacts: it asks first.
    void UseItem(int index);
    void RequestUseGood(const std::string& id);

private:
    void OpenInit() override;
    void CreateTag();
};

} // namespace Vyperon
