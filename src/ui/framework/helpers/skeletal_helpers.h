// Components around the jointed characters of the UI. Their operations are also commands for layouts and event lists.
#pragma once

#include "engine/scene/template.h"
#include "engine/ui/data_context.h"
#include "engine/ui/event_list.h"
#include "engine/ui/widgets.h"
#include "foundation/singleton.h"

namespace Vyperon {

// The base of a component that drives the character of its own object.
class SkeletalDriver : public Component, public DataContext {
protected:
    // Null, with a line in the log, when the object has none.
    SkeletalGraphic* Character();
};

class SkeletalCharacterUser final : public SkeletalDriver {
public:
    bool IsLoop = false;
    VY_FIELDS(IsLoop)

    std::vector<std::string> AnimNames();
    void Use(std::string_view animName);
    // The second follows when the first has played once.
    void Use(std::string_view startAnimName, std::string endAnimName);
};

// Answers a touch with one animation, then returns to the character's starting one.
class SkeletalBehavior final : public SkeletalDriver {
public:
    std::string Touch_AnimName;
    // On, a touch during the answer replaces the pending return instead of adding one.
    bool IsUsing = false;
    VY_FIELDS(Touch_AnimName, IsUsing)

    SkeletalBehavior() { AddCommand("Use", this, &SkeletalBehavior::Use); }

    void Use();

private:
    void Return();

    std::string previous_AnimName;
};

class SkeletalGraphicController : public SkeletalDriver {
public:
    void SetData(float timeScale, bool loop);
    void PlayAnim(std::string_view animName, bool IsLoop);
};

// Characters in the world and in the UI are one kind here.
using SkeletalAnimationController = SkeletalGraphicController;

// A speech bubble that shows a text for a while.
class SkeletalDialogUser final : public Component, public DataContext {
public:
    Handle<TextWidget> Text_Content;
    std::vector<std::string> List_Content;
    float ShowTime = 0;
    bool IsInitWhenCreated = false;
    // Bound to preparing, showing and hiding the bubble.
    EventList Event_Init, Event_Use, Event_UnUse;
    VY_FIELDS(Text_Content, List_Content, ShowTime, IsInitWhenCreated, Event_Init, Event_Use, Event_UnUse)

    SkeletalDialogUser();

    void Init() { Invoke(Event_Init); }
    void Use() { Use(RandomContent()); }
    // While the bubble shows, this starts its time anew.
    void Use(std::string_view context);
    void UseProcess();
    void UnUse() { Invoke(Event_UnUse); }
    void SetText_Content() { SetText(RandomContent()); }
    std::string RandomContent() const;

    void OnCreated() override;

private:
    void SetText(std::string_view text);
};

// Scales a character by the screen's size against 1920 x 1080, once.
class SkeletalCorrection final : public Component {
public:
    void OnStart() override;
};

// Shows and hides named characters, which lie below its direct children.
class CharacterRegistry : public Component {
public:
    // Null, with a line in the log, for an unknown path.
    SceneObject* find(std::string_view name) const;
    void Use(std::string_view id) const { Switch(id, true); }
    void UnUse(std::string_view id) const { Switch(id, false); }
    static void closeAllChild(const SceneObject& target);
    void CloseAllSkeletal() const;

private:
    void Switch(std::string_view id, bool active) const;
};

// The scenes of the widget kit and those of the canvas each have a registry of their own.
template <bool OnCanvas>
class SkeletalRegistry final : public CharacterRegistry {
public:
    static inline Handle<CharacterRegistry> Inst;

    void OnCreated() override { Inst = this; }
};

// Has its character shown while it is enabled. Without a registry at its creation it does nothing.
template <class Registry>
class SkeletalRegistryUser final : public Component {
public:
    std::string Name;
    VY_FIELDS(Name)

    void OnCreated() override { manger = Registry::Inst; }
    void OnEnabled() override {
        if (manger)
            manger->Use(Name);
    }
    void OnDisabled() override {
        if (manger)
            manger->UnUse(Name);
    }

private:
    Handle<CharacterRegistry> manger;
};

using SkeletalManager = SkeletalRegistry<false>;
using SkeletalManagerByCanvas = SkeletalRegistry<true>;
using SkeletalUser = SkeletalRegistryUser<SkeletalManager>;
using SkeletalUserByCanvas = SkeletalRegistryUser<SkeletalManagerByCanvas>;

// Plays emoticons at the seats of a waiting room. An animation is named like "U09001_Idle01".
class EmojiPreview final : public Component {
public:
    Template Template_Emoji = "Emoticon";
    VY_FIELDS(Template_Emoji)

    // The last request.
    std::string AnimName;
    bool IsLoop = false;

    // Replaces the seat's child when it has exactly one.
    void Use(std::string startingAnimation, SceneObject& createPos, bool isLoop);
};

} // namespace Vyperon
