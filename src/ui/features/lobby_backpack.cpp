/*
 * Shows what the player holds, one item type per tab, and lets food be used. Opening builds the
 * tabs and picks the first; picking a tab stores its type in Tag and rebuilds the goods list from
 * the account. Using an item goes through a message box to RequestUseGood, which runs the command,
 * rebuilds the list for the same Tag and shows what was received.
 */
#include "ui/features/lobby_backpack.h"

#include "ui/features/item_look.h"
#include "ui/framework/scene_managers.h"
#include "ui/framework/ui_const.h"
#include "ui/framework/windows/common_reward.h"
#include "ui/framework/windows/common_show_message.h"
#include "ui/lobby/lobby_common_self.h"
#include "ui/lobby/lobby_self.h"
#include "userserver/account/account_rules.h"
#include "userserver/commands/shop_commands.h"
#include "userserver/session/run_command.h"

namespace Vyperon {

namespace {

// The ids of what the player holds of a kind, each once, in the order of the table or of the pieces.
std::vector<std::string> HeldIds(EPropsType type) {
    std::vector<std::string> ids;
    // Equipment is held piece by piece, so repeats are skipped: pieces A, B, A give A, B, and
    // CountOf then reports 2 for A.
    if (type == EPropsType::Equipment) {
        for (const EquipDetail& piece : AccountItemsExtension::GetAllEquip(Account::Current().Items))
            if (std::ranges::find(ids, piece.ID) == ids.end())
                ids.push_back(piece.ID);
        return ids;
    }
    for (const PropsRow& row : UserServer::Table.Prop.GetByType_Mine(type))
        ids.push_back(row.ID);
    return ids;
}

// Props have an amount stored under their id, whereas equipment has an entry for each piece, so
// those with the id are counted.
int CountOf(const std::string& id) {
    const AccountItems& items = Account::Current().Items;
    if (CommonTheme::GetTable_EquipOrProp(id) != CommonTheme::EItem::Equip)
        return AccountItemsExtension::GetByID(items, id);
    return static_cast<int>(
        std::ranges::count_if(items.Equipment, [&](const auto& entry) { return entry.second.ID == id; }));
}

} // namespace

// On failure only ID has changed and the other fields keep their old values, so the caller must
// reuse or drop the row.
bool Lobby_Backpack_Good_Context::Init(const std::string& id) {
    ID = id;
    const std::optional<ItemLook> look = FindItemLook(id);
    if (!look)
        return false;
    Type = look->type;
    Icon = look->icon;
    BG = look->frame;
    Name = look->name;
    Info = look->desc;
    Rarity = look->rarity;
    AmountInfo = fmt::format("{} {}", CountOf(id), GetText("Lobby_Backpack_007"));
    TypeName = Lobby_Backpack::TypeNameOf(Type);
    return true;
}

std::string Lobby_Backpack::TypeNameOf(EPropsType type) {
    switch (type) {
    case EPropsType::Food:
        return GetText("Lobby_Backpack_002");
    case EPropsType::Prop:
        return GetText("Lobby_Backpack_003");
    case EPropsType::Material:
        return GetText("Lobby_Backpack_004");
    case EPropsType::Equipment:
        return GetText("Lobby_Backpack_005");
    default:
        return "";
    }
}

void Lobby_Backpack::OpenInit() {
    // The tabs must exist first, because UseTag ignores an index outside ItemTag.
    CreateTag();
    UseTag(0);
}

void Lobby_Backpack::CreateTag() {
    ItemTag.Resize(std::ssize(List_Tag));
    for (int index = 0; index < std::ssize(List_Tag); ++index) {
        Lobby_Backpack_Tag_Context& tab = ItemTag[index];
        tab.Type = List_Tag[index];
        tab.IsUsing = false;
        tab.Name = TypeNameOf(List_Tag[index]);
        tab.UseTag = [this, index] { UseTag(index); };
    }
}

void Lobby_Backpack::UseTag(int index) {
    if (index < 0 || index >= ItemTag.Count())
        return;
    Tag = *ChooseTag(NowUseTag, ItemTag, index).Type;
    UpdateList(Tag);
}

// An id that no table has is left out, so that the list is never half made.
void Lobby_Backpack::UpdateList(EPropsType type) {
    const std::vector<std::string> ids = HeldIds(type);
    ItemGood.Resize(static_cast<int>(ids.size()));
    int shown = 0;
    for (const std::string& id : ids) {
        // A row that fails is filled again by the next id. For ids a, x, b with x unknown, a takes
        // row 0, x fails in row 1, b takes row 1, and the list is cut to 2. The callback copies
        // the row number, so it keeps the right one as the counter moves on.
        if (!ItemGood[shown].Init(id))
            continue;
        ItemGood[shown].UseItem = [this, shown] { UseItem(shown); };
        ++shown;
    }
    ItemGood.Resize(shown);
    IsHaveGood = shown > 0;
}

// The index comes from a stored callback, so it is checked against the present list. Only food can
// be used from here.
void Lobby_Backpack::UseItem(int index) {
    if (!IsOpen || index < 0 || index >= ItemGood.Count() || ItemGood[index].Type != EPropsType::Food)
        return;
    const Lobby_Backpack_Good_Context& row = ItemGood[index];
    // The box draws its text as it stands, so the name is set off by its brackets alone.
    Common_ShowMessage& box = Model().Common_ShowMessage();
    box.Open();
    box.ButtonType = Common_ShowMessage::EButtonType::TwoButtonAndExit;
    box.SetMessage(fmt::format("【{}】\\n\\n{}", *row.Name, *row.Info));
    box.ButtonLeftName = GetText("CommonTheme_003");
    box.ButtonRightName = GetText("Message_056");
    box.ActionConfrim_ButtonLeft = [&box] { box.Close(); };
    // The id is copied because the row may be refilled for another item before the button is
    // pressed.
    box.ActionConfrim_ButtonRight = [this, id = *row.ID] { RequestUseGood(id); };
}

// The result stays empty when the command fails; that is only logged, and the list and popup are
// left as they are.
void Lobby_Backpack::RequestUseGood(const std::string& id) {
    std::optional<UseProps::Result> received;
    RunCurrencyCommand(
        UseProps{{}, id}, [&](const UseProps::Result& result) { received = result; },
        [](ECode code, const std::string& message) { Log::Info("Fail:{0},Message:{1}", EnumName(code), message); });
    if (!received)
        return;
    // Rebuilt from the account, so that the amounts are current and an item no longer held drops
    // out.
    UpdateList(Tag);

    Common_Reward& popup = UIWorld::UITheme_CommonScene()->Common_Reward();
    popup.ItemReward.Clear();
    if (received->GetResource > 0)
        popup.AddReward(GetText("Common_Reward_001"), ImageConst::DiamondIcon,
                        fmt::format("x{}", received->GetResource));
    // A buff is shown by the lobby and not as a popup row, so this window closes first. Only the
    // first entry of the map is shown.
    if (!received->GetBuff.empty()) {
        Close();
        Model().LobbyCommon_Self().ShowBuff(received->GetBuff.begin()->first);
        Model().Lobby_Self().UpdateBounsInfo();
    }
    if (!received->GetItem.empty()) {
        // An item that neither table has is still listed, with its id as the name and no icon.
        const ItemLook look = FindItemLook(received->GetItem).value_or(ItemLook{.name = received->GetItem});
        popup.AddReward(look.name, look.icon, "x1");
    }
    // A use that gave nothing but a buff leaves no rows, and the popup stays shut.
    if (popup.ItemReward.Count() > 0)
        popup.Open();
}

} // namespace Vyperon
