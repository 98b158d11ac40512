/*
 * Builds a snake out of head, neck, body and tail templates and plays its clips. HeroPreview::Use
 * clears the old stand, instantiates the skin's showcase, finds or attaches a ShowCaseControl and
 * hands it the skin; the control then puts one part on each mount and collects the animations
 * found there. The stand's clip leads: DecidePosAnim picks the parts' clip by what the stand is
 * playing, so it has to run after the stand's clip has changed. SkinShelf is independent of that
 * path and shares only the choice of parts and the material step.
 */
#include "ui/shops/hero_preview.h"

#include "engine/core/log.h"
#include "engine/render/animation.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"
#include "foundation/assets/skin_data.h"

#include <fmt/format.h>

namespace Vyperon {
namespace {

enum class Part { Head, Neck, Body, Tail };

// Head, neck, bodies and tail of each body shape.
int BodyCountOf(std::string_view shape) {
    if (shape == "B001" || shape == "B003")
        return 10;
    if (shape == "B002")
        return 3;
    if (shape == "B004")
        return 1;
    if (shape == "B005")
        return 7;
    // Marks an unknown shape. It cannot be 0, because MountPointsOf would still name three mounts
    // for a shape with no bodies.
    return -1;
}

std::string MountName(int number) {
    // Padding to three digits makes name order equal number order, which the sort in Attach relies
    // on: Pos_002 comes before Pos_010.
    return fmt::format("Pos_{:03}", number);
}

Template PartOf(const std::string& skinId, Part part, int bodyIndex, const std::vector<Template>& bodies) {
    switch (part) {
    case Part::Head:
        return SkinData::GetHead(skinId);
    case Part::Neck:
        return SkinData::GetNeck(skinId);
    case Part::Tail:
        return SkinData::GetTail(skinId);
    case Part::Body:
        break;
    }
    // Bodies repeat when the shape has more mounts than the skin has templates: with 3 templates,
    // body 4 uses template 1. The index must not be negative here; UpdateModel passes i - 2, which
    // is below 0 only for head and neck.
    return bodies.empty() ? Template() : bodies[static_cast<std::size_t>(bodyIndex) % bodies.size()];
}

void SetLayerBelow(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (SceneObject* child : object.Children())
        SetLayerBelow(*child, layer);
}

void SetModelMaterial(SceneObject& part, const std::shared_ptr<Material>& material) {
    // Only the renderer that this lookup returns gets the material; without a material the part
    // keeps the one from its template.
    MeshRenderer* renderer = part.GetInChildren<MeshRenderer>();
    if (!renderer)
        return Log::Debug("找不到炫覽器");
    if (material)
        renderer->material = material;
}

} // namespace

ShowCaseControl& ShowCaseControl::Attach(SceneObject& stand) {
    ShowCaseControl& control = stand.Add<ShowCaseControl>();
    control.OverallAnim = stand.Get<Animation>();
    // Walks the whole subtree, the stand itself included. The order of the walk does not matter,
    // since the mounts are sorted by name afterwards.
    std::vector<SceneObject*> pending{&stand};
    while (!pending.empty()) {
        SceneObject* object = pending.back();
        pending.pop_back();
        if (object->Name().starts_with("Pos_"))
            control.List_ShowCasePos.emplace_back(object);
        for (SceneObject* child : object->Children())
            pending.push_back(child);
    }
    std::ranges::sort(control.List_ShowCasePos, {}, [](const Handle<SceneObject>& mount) { return mount->Name(); });
    return control;
}

std::vector<std::string> ShowCaseControl::MountPointsOf(std::string_view shape) {
    const int bodies = BodyCountOf(shape);
    std::vector<std::string> names;
    // The 3 stands for head, neck and tail: B002 with 3 bodies gives Pos_001 to Pos_006. An
    // unknown shape gives an empty list, so UpdateModel places no parts.
    for (int number = 1; bodies >= 0 && number <= bodies + 3; ++number)
        names.push_back(MountName(number));
    return names;
}

void ShowCaseControl::SetModel(const std::string& skinId) {
    NowUseID = skinId;
    UpdateModel();
}

// Adds parts without removing earlier ones, so it expects mounts that hold no model yet;
// HeroPreview::Use provides this by making a new stand each time.
void ShowCaseControl::UpdateModel() {
    const std::vector<std::string> mounts = MountPointsOf(SkinData::GetShowName(NowUseID));
    const std::vector<Template> bodies = SkinData::GetBodys(NowUseID);
    const std::shared_ptr<Material> material = SkinData::GetMaterial(NowUseID);
    for (std::size_t i = 0; i < mounts.size(); ++i) {
        // The first mount takes the head, the second the neck, the last the tail and those between
        // the bodies. B004 has 4 mounts, so index 2 is its only body and index 3 its tail.
        const Part part = i == 0 ? Part::Head : i == 1 ? Part::Neck : i + 1 == mounts.size() ? Part::Tail : Part::Body;
        const Template model = PartOf(NowUseID, part, static_cast<int>(i) - 2, bodies);
        SceneObject* mount = FindShowCasePos(mounts[i]);
        // A stand or skin that lacks a piece shows the snake without it.
        if (!model || !mount)
            continue;
        SetModelMaterial(HeroPreview::AddWindow(model, *mount), material);
    }
    // The animations sit on the parts just added, so the list is rebuilt after the loop and before
    // DecidePosAnim plays on it.
    InitList_PosAnim();
    DecidePosAnim();
}

void ShowCaseControl::InitList_PosAnim() {
    List_PosAnim.clear();
    for (const Handle<SceneObject>& mount : List_ShowCasePos)
        if (mount)
            if (Animation* animation = mount->GetInChildren<Animation>())
                List_PosAnim.emplace_back(animation);
}

SceneObject* ShowCaseControl::FindShowCasePos(std::string_view name) const {
    // Handles are tested before use because a mount may have been destroyed since Attach collected
    // it.
    for (const Handle<SceneObject>& mount : List_ShowCasePos)
        if (mount && mount->Name() == name)
            return mount;
    return nullptr;
}

void ShowCaseControl::UseOverallAnim(std::string_view clip) {
    if (OverallAnim)
        OverallAnim->Play(clip);
}

void ShowCaseControl::UseAnimCrossFadeQueued(EAnimName firstAnimName, EAnimName afterAnimName) {
    UseAnim(firstAnimName);
    const AnimationClip* first = OverallAnim ? OverallAnim->FindClip(EnumName(firstAnimName)) : nullptr;
    // The second clip is due after the length of the first, or after a delay of 0 when the stand
    // has no animation or lacks that clip.
    RestartInvoke("UseOverallAnim_Idle_01", first ? first->Length() : 0,
                  [this, afterAnimName] { UseAnim(afterAnimName); });
    // Comes after UseAnim, because it asks which clip the stand is playing now.
    DecidePosAnim();
}

void ShowCaseControl::UsePosAnim(std::string_view clip) {
    for (const Handle<Animation>& animation : List_PosAnim)
        if (animation)
            animation->Play(clip);
}

// The parts play "Showcase_02" only while the stand plays Touch_01, and "Showcase_01" otherwise.
// The way back is timed by the first part's clip for all parts together.
void ShowCaseControl::DecidePosAnim() {
    if (!OverallAnim || !OverallAnim->IsPlaying(EnumName(EAnimName::Touch_01)))
        return UsePosAnim("Showcase_01");
    UsePosAnim("Showcase_02");
    // A stand without animated parts has nothing to bring back.
    const AnimationClip* reply =
        List_PosAnim.empty() || !List_PosAnim.front() ? nullptr : List_PosAnim.front()->FindClip("Showcase_02");
    if (reply)
        RestartInvoke("UsePosShowcase_01", reply->Length(), [this] { UsePosAnim("Showcase_01"); });
}

void HeroPreview::OnCreated() {
    DestroyModelChildren();
}

void HeroPreview::DestroyModelChildren() {
    if (Model)
        for (SceneObject* child : Model->Children())
            child->DestroyNow();
}

void HeroPreview::Use(const std::string& skinId, bool needInitRotate) {
    DestroyModelChildren();
    // Cleared before the early returns, so that a missing model or showcase leaves UseAnim without
    // effect instead of reaching into the destroyed stand.
    NowUseShowCase = nullptr;
    if (!Model)
        return;
    if (needInitRotate)
        InitRotate();
    const Template showcase = SkinData::GetShowCase(skinId);
    if (!showcase)
        return;
    SceneObject& stand = AddWindow(showcase, *Model);
    // A showcase that brings its own control keeps it; only one without gets a control attached,
    // with mounts gathered by name.
    NowUseShowCase = stand.GetInChildren<ShowCaseControl>();
    if (!NowUseShowCase)
        NowUseShowCase = &ShowCaseControl::Attach(stand);
    NowUseShowCase->SetModel(skinId);
}

void HeroPreview::InitRotate() {
    if (Model)
        Model->SetLocalRotation({});
}

void HeroPreview::UseRotate(float movement) {
    // The movement is a rate, scaled by the frame's time: 90 over a frame of 0.02 seconds turns
    // the model by 1.8.
    if (Model)
        Model->Rotate({0, movement * Time::Delta(), 0});
}

float HeroPreview::Heading() const {
    return Model ? Math::EulerAngles(Model->LocalRotation()).y : 0;
}

void HeroPreview::UseAnim(EAnimName clip) {
    if (NowUseShowCase)
        NowUseShowCase->UseAnim(clip);
}

void HeroPreview::UseAnimCrossFadeQueued(EAnimName first, EAnimName after) {
    if (NowUseShowCase)
        NowUseShowCase->UseAnimCrossFadeQueued(first, after);
}

SceneObject& HeroPreview::AddWindow(const Template& source, SceneObject& parent) {
    SceneObject& object = Instantiate(source, &parent);
    // The template's own placement is overwritten, so the copy sits exactly on its parent with a
    // local scale of 1.
    object.SetLocalPosition({});
    object.SetLocalRotation({});
    object.SetLocalScale(Vec3(1));
    return object;
}

void SkinShelf::OnCreated() {
    Inst = this;
    DestroySnakeChildren();
}

void SkinShelf::OnFrame() {
    if (Input::KeyPressed("A"))
        Open(testID);
    else if (Input::KeyPressed("S"))
        Close();
}

void SkinShelf::Open(const std::string& skinID) {
    Object().SetActive(true);
    DestroySnakeChildren();
    if (!Snake)
        return;
    const std::vector<Template> bodies = SkinData::GetBodys(skinID);
    const std::shared_ptr<Material> material = SkinData::GetMaterial(skinID);
    const std::array parts{Part::Head, Part::Neck, Part::Body, Part::Tail};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Template model = PartOf(skinID, parts[i], 0, bodies);
        if (!model)
            continue;
        SceneObject& part = Instantiate(model, Snake.Get());
        // The depth follows the part's place in the list, not the number of parts made: head 0,
        // neck -1, body -2, tail -3. A missing neck leaves its gap.
        part.SetPosition({0, 0, -static_cast<float>(i)});
        // The layer is set on every descendant as well, since each object carries its own.
        SetLayerBelow(part, kPartLayer);
        // A copy each, so that a part can be tinted without the others.
        SetModelMaterial(part, material ? std::make_shared<Material>(*material) : nullptr);
    }
}

void SkinShelf::DestroySnakeChildren() {
    if (Snake)
        for (SceneObject* child : Snake->Children())
            child->DestroyNow();
}

} // namespace Vyperon
