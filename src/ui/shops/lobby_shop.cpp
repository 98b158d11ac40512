/*
 * Swaps the lobby's main window for the shop and keeps one floor's window in step with the chosen
 * tag. Opening the frame replaces Lobby_Self with the bar, and closing it asks for Lobby_Self
 * again. The bar builds its rows on opening, and UseTag closes the previous row's floor before it
 * opens the next, with NowUseTag holding the row between calls. Exit either goes back to the
 * hero-shop scene through UIWorld::NextOpenUI or closes floor, bar and frame in that order.
 */
#include "ui/shops/lobby_shop.h"

#include "engine/core/log.h"
#include "ui/framework/load_scene_theme.h"
#include "ui/lobby/lobby_common_self.h"

namespace Vyperon {

namespace {

using ETag = Lobby_Shop_Self_Tag_Context::ETag;

struct FloorLook {
    const char* floor;
    const char* name;
    UITheme_EWindow window;
};

// A tag outside these three, such as Null, gives nullopt, and OpenTagWindow then does nothing.
std::optional<FloorLook> LookOf(ETag tag) {
    switch (tag) {
    case ETag::Hero:
        return FloorLook{"1F", "Lobby_Shop_001", UITheme_EWindow::Lobby_Shop_Hero};
    case ETag::Prop:
        return FloorLook{"B1F", "Lobby_Shop_002", UITheme_EWindow::Lobby_Shop_Prop};
    case ETag::Diamond:
        return FloorLook{"B2F", "Lobby_Shop_003", UITheme_EWindow::Lobby_Shop_Diamond};
    default:
        return std::nullopt;
    }
}

} // namespace

Lobby_Shop::Lobby_Shop() : WindowView(UITheme_EWindow::Lobby_Shop) {
    AddCommand("UseTagWindow", this, &Lobby_Shop::UseTagWindow);
}

void Lobby_Shop::OpenInit() {
    Model().UnUseWindow(UITheme_EWindow::Lobby_Self);
    Model().UseWindow(UITheme_EWindow::Lobby_Shop_Self);
    Model().LobbyCommon_Self().UpdateInfo();
}

void Lobby_Shop::Close() {
    WindowView::Close();
    Model().UseWindow(UITheme_EWindow::Lobby_Self);
    Model().LobbyCommon_Self().UpdateInfo();
}

void Lobby_Shop::UseTagWindow(ETag window) {
    if (!IsOpen)
        Open();
    Model().Lobby_Shop_Self().UseTag(window);
}

Lobby_Shop_Self::Lobby_Shop_Self() : WindowView(UITheme_EWindow::Lobby_Shop_Self) {
    AddCommand("Exit", this, &Lobby_Shop_Self::Exit);
}

void Lobby_Shop_Self::OpenInit() {
    UpdateItemTag();
    // Reading the flag also clears it, so it holds back the default hero floor for one opening
    // only. The rows must be built by now, as FindItemTag searches them.
    if (!std::exchange(IsUseSpecificTag, false))
        if (Lobby_Shop_Self_Tag_Context* hero = FindItemTag(ETag::Hero))
            UseTag(*hero);
}

void Lobby_Shop_Self::UpdateItemTag() {
    ItemTag.Resize(std::ssize(Tag));
    for (int i = 0; i < std::ssize(Tag); ++i) {
        Lobby_Shop_Self_Tag_Context& row = ItemTag[i];
        row.Tag = Tag[i];
        if (const std::optional<FloorLook> look = LookOf(Tag[i])) {
            row.Name = GetText(look->name);
            row.Floor = look->floor;
        }
        row.IsUsing = false;
        // The command keeps a reference to the row, so it is good only while the row stays in
        // ItemTag.
        row.Use = [this, &row] { UseTag(row); };
    }
}

Lobby_Shop_Self_Tag_Context* Lobby_Shop_Self::FindItemTag(ETag tag) const {
    for (Lobby_Shop_Self_Tag_Context& row : ItemTag)
        if (row.Tag == tag)
            return &row;
    Log::Debug("找不到 [{}] 這個標籤", EnumName(tag));
    return nullptr;
}

void Lobby_Shop_Self::UseTag(Lobby_Shop_Self_Tag_Context& row) {
    // The old row is undone first because it may be the same one: its floor then closes and opens
    // again, and IsUsing still ends true.
    if (Lobby_Shop_Self_Tag_Context* previous = NowUseTag.Get()) {
        previous->IsUsing = false;
        OpenTagWindow(previous, false);
    }
    // NowUseTag takes a shared pointer and the caller has only a reference, so the row is matched
    // by address.
    for (const auto& shared : ItemTag.Rows())
        if (shared.get() == &row)
            NowUseTag = std::static_pointer_cast<Lobby_Shop_Self_Tag_Context>(shared);
    row.IsUsing = true;
    OpenTagWindow(&row, true);
}

void Lobby_Shop_Self::UseTag(ETag tag) {
    if (!IsOpen) {
        // Set before Open, so that OpenInit does not show the hero floor ahead of the one asked
        // for.
        IsUseSpecificTag = true;
        Open();
    }
    if (Lobby_Shop_Self_Tag_Context* row = FindItemTag(tag))
        UseTag(*row);
}

void Lobby_Shop_Self::OpenTagWindow(const Lobby_Shop_Self_Tag_Context* row, bool isOpen) {
    const std::optional<FloorLook> look = row ? LookOf(row->Tag) : std::nullopt;
    if (!look)
        return;
    if (isOpen && !Model().IsWindowOpen(look->window))
        Model().UseWindow(look->window);
    else if (!isOpen && Model().IsWindowOpen(look->window))
        Model().UnUseWindow(look->window);
}

void Lobby_Shop_Self::Exit() {
    if (!IsOpen)
        return;
    const std::vector<UITheme_EWindow>& queue = UIWorld::NextOpenUI;
    // Only the hero-shop scene waits to be returned to; with anything else at the head, the shop closes as usual.
    if (!queue.empty() && queue.front() == UITheme_EWindow::HeroShop_Self)
        return BackPreviousUI(queue.front());
    OpenTagWindow(NowUseTag.Get(), false);
    Close();
    Model().UnUseWindow(UITheme_EWindow::Lobby_Shop);
}

void Lobby_Shop_Self::BackPreviousUI(UITheme_EWindow window) {
    if (window != UITheme_EWindow::HeroShop_Self)
        return;
    // The request is used up here, so the queue must not be empty; Exit checks that. The window
    // came by value, so erasing its element does not touch it.
    UIWorld::NextOpenUI.erase(UIWorld::NextOpenUI.begin());
    UIWorld::LoadSceneTheme()->MoveScene(EBunldeName::Scene_HeroShop);
}

} // namespace Vyperon
