#include "ui/lobby/lobby_price_room.h"

#include "ui/framework/record_page_theme.h"
#include "ui/lobby/connected_user.h"
#include "userserver/account/account.h"

namespace Vyperon {

namespace {

std::optional<int> StandardTag(int index) {
    return PriceTag(UIWorld::EJoinRoomType::Standard, index);
}

std::string TagText(int index) {
    const std::optional<int> price = StandardTag(index);
    return price ? CommonTheme::DigitalConversion(*price) : "";
}

} // namespace

Lobby_PriceRoom::Lobby_PriceRoom() : RoomListWindow(UITheme_EWindow::Lobby_PriceRoom) {
    AddCommand("ChoosePrice", this, &Lobby_PriceRoom::ChoosePrice);
    AddCommand("GeneralQueue", this, &Lobby_PriceRoom::GeneralQueue);
}

void Lobby_PriceRoom::OpenInit() {
    Header().ShowPriceRoomInfo(true);
    JoinRoomType = UIWorld::JoinRoomType;
    RegionID = CommonTheme::ServerNameText(UIWorld::ServerArea);
    UpdateChosenPrice();
}

void Lobby_PriceRoom::UpdateData() {
    UIWorld::UITheme_ConnectedUser()->RequestRoom(NowRequestPriceIndex);
}

void Lobby_PriceRoom::ChoosePrice(int index) {
    if (!IsOpen)
        return;
    NowRequestPriceIndex = index;
    UIWorld::UITheme_ConnectedUser()->RequestRoomList(index, true);
}

void Lobby_PriceRoom::UpdateChosenPrice() {
    Cost = StandardTag(ChoosePriceIndex).value_or(0);
    UpdatePrice();
    UpdatePriceName();
    UpdateStageName();
}

void Lobby_PriceRoom::UpdatePrice() {
    int index = 0;
    for (Property<std::string>* price : {&Price01, &Price02, &Price03, &Price04, &Price05})
        *price = TagText(index++);
}

void Lobby_PriceRoom::UpdatePriceName() {
    const std::string price = TagText(ChoosePriceIndex);
    PriceName =
        price.empty()
            ? ""
            : fmt::format("<color=#FFF6D9>{}</color> <color=#F29DF1>{} {}</color> <color=#FFF6D9>{}</color>",
                          GetText("Lobby_Self_022"), price, GetText("Lobby_PriceRoom_009"), GetText("Lobby_Self_024"));
}

void Lobby_PriceRoom::UpdateStageName() {
    const std::string term = Values::WEB_ROOM_NAME::GetStageName_ArenaBattle(ChoosePriceIndex);
    StageName = GetText(term.empty() ? Values::WEB_ROOM_NAME::Stage0 : term);
}

bool Lobby_PriceRoom::PrepareJoin() {
    if (!IsOpen || !StandardTag(ChoosePriceIndex))
        return false;
    if (Account::Current().Info.Diamond_BigInt < UIWorld::Lobby_JoinRoomPrice) {
        UIWorld::CommonTheme()->CurrencyNotEnough(CommonTheme::ECurrency::Diamond, Window());
        return false;
    }
    UIWorld::RecordPageTheme()->RecordPage(RecordPageTheme::Page::Lobby_EnterRoomButton);
    return true;
}

void Lobby_PriceRoom::GeneralQueue() {
    if (PrepareJoin())
        UIWorld::UITheme_ConnectedUser()->QuickJoinRoom();
}

void Lobby_PriceRoom::JoinRoom(int id) {
    if (PrepareJoin())
        UIWorld::UITheme_ConnectedUser()->JoinRoom(id);
}

} // namespace Vyperon
