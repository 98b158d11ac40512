// The lobby's shop: a frame that takes the lobby main window's place, and a bar of three floors that keeps one floor
// window open, the heroes on 1F, the props on B1F and the diamonds on B2F.
#pragma once

#include "ui/lobby/lobby_support.h"

namespace Vyperon {

struct Lobby_Shop_Self_Tag_Context : DataContext {
    VY_NESTED_ENUM(ETag, int, Null, Hero, Prop, Diamond);

    Property<ETag> Tag{this, "Tag"};
    Property<std::string> Name{this, "Name"};
    Property<std::string> Floor{this, "Floor"};
    Property<bool> IsUsing{this, "IsUsing"};
    Command Use{this, "Use"};
};

struct Lobby_Shop_Context : DataContext {};

struct Lobby_Shop_Self_Context : DataContext {
    using ETag = Lobby_Shop_Self_Tag_Context::ETag;

    Nested<Lobby_Shop_Self_Tag_Context> NowUseTag{this, "NowUseTag"};
    Collection<Lobby_Shop_Self_Tag_Context> ItemTag{this, "ItemTag"};
};

class Lobby_Shop final : public LobbyWindow<Lobby_Shop_Context> {
public:
    using ETag = Lobby_Shop_Self_Tag_Context::ETag;

    Lobby_Shop();

    // Opens the frame when it is closed, and shows the floor.
    void UseTagWindow(ETag window);
    void Close() override;

private:
    void OpenInit() override;
};

class Lobby_Shop_Self final : public LobbyWindow<Lobby_Shop_Self_Context> {
public:
    static constexpr std::array Tag{ETag::Hero, ETag::Prop, ETag::Diamond};

    Lobby_Shop_Self();

    void UseTag(Lobby_Shop_Self_Tag_Context& row);
    // Opens the bar first when it is closed.
    void UseTag(ETag tag);
    Lobby_Shop_Self_Tag_Context* FindItemTag(ETag tag) const;
    void UpdateItemTag();
    void OpenTagWindow(const Lobby_Shop_Self_Tag_Context* row, bool isOpen);
    // Back to where the shop was entered from.
    void Exit();
    void BackPreviousUI(UITheme_EWindow window);

private:
    void OpenInit() override;

    bool IsUseSpecificTag = false;
};

} // namespace Vyperon
