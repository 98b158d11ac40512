/*
 * Shows short messages on banners that are used again once they have faded. An alpha of zero is
 * the sole mark of a free banner: the despawn command sets it, and the next message looks for it.
 * When none is free the list grows by one, and it never shrinks here.
 */
#include "match/markers/notices.h"

#include "engine/scene/template.h"
#include "engine/ui/event_list.h"

namespace Vyperon {

void GamePlayUI_NoticeEventData::Despawn() {
    GamePlayUI_NoticeEvent::Despawn_UI(*this);
}

void GamePlayUI_NoticeEvent::OnStart() {
    Instance = this;
    Despawn_UI(*NoticeObj);
}

void GamePlayUI_NoticeEvent::NewNotice(const std::string& text) {
    if (!Instance)
        return;
    GamePlayUI_NoticeEventData& item = Instance->FreeItem();
    // Switched on before its tween is started.
    item.Object().SetActive(true);
    BoundCall{&item.Object(), "PlayTween"}.Invoke();
    item.NoticeName->SetText(text);
}

GamePlayUI_NoticeEventData& GamePlayUI_NoticeEvent::FreeItem() {
    // A banner that is still partly visible counts as busy, so messages in quick succession get
    // separate banners.
    for (const SceneObject* child : Object().Children())
        if (auto* item = child->Get<GamePlayUI_NoticeEventData>(); item && item->CanvasGroup->Alpha() == 0)
            return *item;
    SceneObject& copy = Instantiate(NoticeObj->Object(), &Object());
    Widget& banner = *copy.Get<Widget>();
    // The place follows from the sibling index: index 2 with height 60 lies at -120. This relies
    // on banners of equal height.
    banner.SetAnchoredPosition({0, -banner.Size().y * static_cast<float>(copy.SiblingIndex())});
    return *copy.Get<GamePlayUI_NoticeEventData>();
}

} // namespace Vyperon
