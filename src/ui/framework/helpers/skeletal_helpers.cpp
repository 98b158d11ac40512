/*
 * Drives the jointed characters of the UI: plays and chains their animations, shows speech
 * bubbles, switches named characters on and off, and places emoticons. The drivers ask Character
 * for their target at each call instead of storing it. Follow-up animations hang on the
 * character's OnComplete, while a bubble is hidden by a delayed call.
 */
#include "ui/framework/helpers/skeletal_helpers.h"

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "ui/framework/helpers/layout_controls.h"
#include "ui/framework/windows/common_fx.h"

namespace Vyperon {

SkeletalGraphic* SkeletalDriver::Character() {
    auto* character = Object().Get<SkeletalGraphic>();
    if (!character)
        SkipForLackOf(*this, "a character");
    return character;
}

std::vector<std::string> SkeletalCharacterUser::AnimNames() {
    SkeletalGraphic* character = Character();
    return character ? character->AnimationNames() : std::vector<std::string>();
}

void SkeletalCharacterUser::Use(std::string_view animName) {
    if (SkeletalGraphic* character = Character()) {
        character->StartingAnimation = animName;
        character->StartingLoop = IsLoop;
        character->Initialize();
    }
}

void SkeletalCharacterUser::Use(std::string_view startAnimName, std::string endAnimName) {
    if (SkeletalGraphic* character = Character()) {
        Use(startAnimName);
        // The second name is copied into the handler, which runs after this call has returned; the
        // first is used up at once.
        character->OnComplete.Add(this, [this, endAnimName] { Use(endAnimName); });
    }
}

void SkeletalBehavior::Use() {
    SkeletalGraphic* character = Character();
    if (!character)
        return;
    if (IsUsing)
        character->OnComplete.Remove(this, &SkeletalBehavior::Return);
    character->OnComplete.Add(this, &SkeletalBehavior::Return);
    // Taken from the starting animation and not from the one playing, which may itself be the
    // answer to an earlier touch.
    previous_AnimName = character->StartingAnimation.value_or("");
    character->SetAnimation(Touch_AnimName, false);
}

void SkeletalBehavior::Return() {
    // Removed first, so that later completions do not trigger this return again.
    Character()->OnComplete.Remove(this, &SkeletalBehavior::Return);
    Character()->SetAnimation(previous_AnimName, true);
}

void SkeletalGraphicController::SetData(float timeScale, bool loop) {
    if (SkeletalGraphic* character = Character()) {
        character->SetTimeScale(timeScale);
        character->StartingLoop = loop;
    }
}

void SkeletalGraphicController::PlayAnim(std::string_view animName, bool IsLoop) {
    if (SkeletalGraphic* character = Character())
        character->SetAnimation(animName, IsLoop);
}

SkeletalDialogUser::SkeletalDialogUser() {
    // Use has two overloads, and the cast picks the one without arguments.
    AddCommand("Use", this, static_cast<void (SkeletalDialogUser::*)()>(&SkeletalDialogUser::Use));
    AddCommand("UnUse", this, &SkeletalDialogUser::UnUse);
    AddCommand("SetText_Content", this, &SkeletalDialogUser::SetText_Content);
}

void SkeletalDialogUser::OnCreated() {
    if (IsInitWhenCreated)
        Init();
}

void SkeletalDialogUser::Use(std::string_view context) {
    // The text is in place before Event_Use shows the bubble.
    SetText(context);
    UseProcess();
}

void SkeletalDialogUser::UseProcess() {
    Invoke(Event_Use);
    RestartInvoke("UnUse", ShowTime, &SkeletalDialogUser::UnUse);
}

void SkeletalDialogUser::SetText(std::string_view text) {
    if (Text_Content)
        Text_Content->SetText(text);
    else
        SkipForLackOf(*this, "a text");
}

std::string SkeletalDialogUser::RandomContent() const {
    if (!List_Content.empty())
        return Random::Pick(List_Content);
    Log::Debug("{} has nothing to say", Object().Name());
    return "請提供對話內容";
}

void SkeletalCorrection::OnStart() {
    // Replaces x and y instead of multiplying them: a screen of 2560 x 1080 gives about 1.33 and
    // 1. The depth scale is kept.
    Object().SetLocalScale({Screen::Size() / Vec2(1920, 1080), Object().LocalScale().z});
}

SceneObject* CharacterRegistry::find(std::string_view name) const {
    // The groups are searched in order, so of two characters with the same name the one in the
    // earlier group is found. An empty name matches nothing.
    for (SceneObject* group : Object().Children())
        if (SceneObject* character = name.empty() ? nullptr : group->Find(name))
            return character;
    Log::Debug("找不到 [{}] 這個UI", name);
    return nullptr;
}

void CharacterRegistry::Switch(std::string_view id, bool active) const {
    if (SceneObject* character = find(id))
        character->SetActive(active);
}

void CharacterRegistry::closeAllChild(const SceneObject& target) {
    for (SceneObject* child : target.Children())
        child->SetActive(false);
}

void CharacterRegistry::CloseAllSkeletal() const {
    // Hides what lies in the groups and leaves the groups themselves as they are, because Switch
    // activates a character but not its parent.
    for (const SceneObject* group : Object().Children())
        closeAllChild(*group);
}

void EmojiPreview::Use(std::string startingAnimation, SceneObject& createPos, bool isLoop) {
    // Tested before the seat is cleared, so a missing template leaves the old emoticon in place.
    if (!Template_Emoji || !Template_Emoji->Get<SkeletalGraphic>())
        return SkipForLackOf(*this, "an emoticon template");
    // At once, so that a second emoticon in this frame finds one child again.
    if (createPos.ChildCount() == 1)
        createPos.Child(0).DestroyNow();
    AnimName = std::move(startingAnimation);
    IsLoop = isLoop;

    auto& emoticon = *AddPrefab(Template_Emoji, &createPos).Get<SkeletalGraphic>();
    emoticon.SetAnchoredPosition({});
    // Reads the member, since the parameter has been moved from.
    emoticon.StartingAnimation = AnimName;
    emoticon.StartingLoop = IsLoop;
    emoticon.Initialize();
}

} // namespace Vyperon
