/*
 * Mirrors the current account into the bar's bindings. Opening the bar and the two currency events
 * run UpdateInfo, which ends in ShowPriceRoomInfo to choose the number format; the buffs are read
 * on opening and on request.
 */
#include "ui/lobby/lobby_common_self.h"

#include "ui/framework/ui_const.h"
#include "userserver/account/account.h"
#include "userserver/session/event_hubs.h"

namespace Vyperon {

void LobbyCommon_Self_Buff_Context::Init(const std::string& id, const Buff& buff) {
    ID = id;
    EndTime = buff.EndTime;
    Day = CommonTheme::GetBuffRemainingDay(buff);
    // Only the ticket buff gets an icon: 5 days give E0019, 6 to 28 give E0020, 29 give E0021.
    Icon = id != ImageConst::TicketBuffID ? "" : Day <= 5 ? "E0019" : Day <= 28 ? "E0020" : "E0021";
}

void LobbyCommon_Self_Buff_Context::ShowFx() {
    // Dropped first, so that a highlight already on still changes to true.
    IsShowFx = false;
    IsShowFx = true;
}

LobbyCommon_Self::LobbyCommon_Self() : WindowView(UITheme_EWindow::LobbyCommon_Self) {
    AddCommand("PersonalInformation", this, &LobbyCommon_Self::PersonalInformation);
}

void LobbyCommon_Self::AddAction() {
    if (const auto events = World::GameSystemEvents()) {
        events->OnDiamondChange.Add(this, &LobbyCommon_Self::UpdateInfo);
        events->OnRubyChange.Add(this, &LobbyCommon_Self::UpdateInfo);
    }
}

void LobbyCommon_Self::OpenInit() {
    UpdateInfo();
    UpdateAllBuff();
}

void LobbyCommon_Self::UpdateInfo() {
    Avatar = FaceOf(Account::Current().Snake.Skin.EquipID);
    Name = Account::Current().Info.Name;
    // Passes the present state on, so a balance change over the price rooms keeps the exact
    // format.
    ShowPriceRoomInfo(Model().IsWindowOpen(UITheme_EWindow::Lobby_PriceRoom));
}

void LobbyCommon_Self::ShowPriceRoomInfo(bool isShow) {
    IsShowPriceRoom = isShow;
    if (isShow)
        JoinRoomType = UIWorld::JoinRoomType;
    // What is paid to the diamond shows whole: the rooms' prices and the shop's.
    const bool isWhole = isShow || Model().IsWindowOpen(UITheme_EWindow::Lobby_Shop);
    const auto format = isWhole ? CommonTheme::DigitalComma : CommonTheme::DigitalConversion;
    Diamand = format(Account::Current().Info.Diamond_BigInt);
    Ruby = format(Account::Current().Info.Ruby);
}

void LobbyCommon_Self::UpdateAllBuff() {
    const BuffsByID& buffs = Account::Current().Items.Buff;
    ItemBuff.Resize(static_cast<int>(buffs.size()));
    int index = 0;
    for (const auto& [id, buff] : buffs)
        ItemBuff[index++].Init(id, buff);
}

void LobbyCommon_Self::ShowBuff(const std::string& id) {
    // Refreshed first, so that a buff gained just now has a row to highlight.
    UpdateAllBuff();
    for (LobbyCommon_Self_Buff_Context& item : ItemBuff)
        if (item.ID == id)
            item.ShowFx();
}

} // namespace Vyperon
