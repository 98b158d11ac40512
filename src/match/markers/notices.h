// The banners on which a match's events speak to the player.
#pragma once

#include "engine/ui/data_context.h"
#include "engine/ui/widgets.h"

namespace Vyperon {

// One banner. It is free while it is see-through; the tween player beside it ends with the command "Despawn_UI".
class GamePlayUI_NoticeEventData final : public Component, public DataContext {
public:
    Handle<Vyperon::CanvasGroup> CanvasGroup;
    Handle<TextWidget> NoticeName;
    VY_FIELDS(CanvasGroup, NoticeName)

    GamePlayUI_NoticeEventData() { AddCommand("Despawn_UI", this, &GamePlayUI_NoticeEventData::Despawn); }

private:
    void Despawn();
};

// Its children are the banners, one below the other.
class GamePlayUI_NoticeEvent final : public Component {
public:
    static inline Handle<GamePlayUI_NoticeEvent> Instance;

    Handle<GamePlayUI_NoticeEventData> NoticeObj;
    VY_FIELDS(NoticeObj)

    // Does nothing in a scene without the list.
    static void NewNotice(const std::string& text);
    static void Despawn_UI(GamePlayUI_NoticeEventData& item) { item.CanvasGroup->SetAlpha(0); }

    void OnStart() override;

private:
    GamePlayUI_NoticeEventData& FreeItem();
};

} // namespace Vyperon
