// The 3D preview of a hero: a turntable that carries the showcase stand of one skin, and the stand itself, which
// builds the snake from the skin's parts on its mount points and plays its poses.
#pragma once

#include "engine/core/enum.h"
#include "engine/render/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace Vyperon {

class ShowCaseControl final : public Component {
public:
    VY_NESTED_ENUM(EAnimName, int, Show_01, Change_01, Idle_01, Idle_02, Touch_01, Exit_01);

    Handle<Animation> OverallAnim;
    // Named Pos_001, Pos_002 and so on, head first.
    std::vector<Handle<SceneObject>> List_ShowCasePos;
    VY_FIELDS(OverallAnim, List_ShowCasePos)

    std::vector<Handle<Animation>> List_PosAnim;
    std::string NowUseID;

    // Gives a stand that has no controller one, with its own animation and its mount points in the order of their
    // names.
    static ShowCaseControl& Attach(SceneObject& stand);
    // The mount points of a body shape, head first; none for an unknown shape.
    static std::vector<std::string> MountPointsOf(std::string_view shape);

    void SetModel(const std::string& skinId);
    void UseAnim(EAnimName clip) { UseOverallAnim(EnumName(clip)); }
    void UseOverallAnim(std::string_view clip);
    // Plays the first clip, then Idle_01 once it has ended.
    void UseAnimCrossFadeQueued(EAnimName firstAnimName, EAnimName afterAnimName);
    void UsePosAnim(std::string_view clip);
    SceneObject* FindShowCasePos(std::string_view name) const;

private:
    void UpdateModel();
    void InitList_PosAnim();
    void DecidePosAnim();
};

class HeroPreview final : public Component {
public:
    using EAnimName = ShowCaseControl::EAnimName;

    // The turntable.
    Handle<SceneObject> Model;
    VY_FIELDS(Model)

    Handle<ShowCaseControl> NowUseShowCase;

    void OnCreated() override;

    void Use(const std::string& skinId, bool needInitRotate);
    void InitRotate();
    // Degrees a second about the turntable's own vertical axis.
    void UseRotate(float movement);
    void UseAnim(EAnimName clip);
    void UseAnimCrossFadeQueued(EAnimName first, EAnimName after);
    // The turntable's turn about its vertical axis, in degrees.
    float Heading() const;

    static SceneObject& AddWindow(const Template& source, SceneObject& parent);

private:
    void DestroyModelChildren();
};

// Lines up the head, neck, body and tail of one skin one behind the other, for a look at each part on its own. A shows
// the skin testID, S puts the shelf away.
class SkinShelf final : public Component {
public:
    // The parts go below it.
    Handle<SceneObject> Snake;
    std::string testID = "S001";
    VY_FIELDS(Snake, testID)

    // The shelf made last.
    static inline Handle<SkinShelf> Inst;
    // The render layer of the parts.
    static constexpr int kPartLayer = 8;

    void OnCreated() override;
    void OnFrame() override;

    void Open(const std::string& skinID);
    void Close() { Object().SetActive(false); }

private:
    void DestroySnakeChildren();
};

} // namespace Vyperon
