/*
 * Places an aim shape on the ground and a target marker, both relative to a source object, in each
 * physics step. initial sets the source and makes the marker; Main_Update then has SetMod show the
 * shape of the current mode and works out the point from Data.ToPot. Further parts in
 * Data.OtherData become more SkillAim components on the same object, and their source is this
 * indicator's marker, so they move along with it. Nothing is placed while there is no source or
 * the indicator is off.
 */
#include "combat/input/skill_aim.h"

#include "engine/physics/physics.h"
#include "match/world/world_manager.h"

namespace Vyperon {
namespace {

using Mod = SkillAim_Data::Mod_enum;
constexpr float kAboveGround = 0.1f;
constexpr Mod kShapes[] = {Mod::Line, Mod::Circle, Mod::Box};

} // namespace

// For a sub-indicator this can run after SpSkillLine has already called initial. The check for an
// existing marker keeps the second call from making another.
void SkillAim::OnStart() {
    if (From_Transform)
        initial(*From_Transform, Data);
}

void SkillAim::initial(SceneObject& from) {
    From_Transform = &from;
    if (!To_Transform) {
        SceneObject& marker = SceneObject::Create(ID + "_T");
        marker.SetParent(&Object(), Keep::LocalPlacement);
        To_Transform = &marker;
    }
    // The marker must exist by now, because SetMod can create parts that measure from it.
    SetMod(Data.Mod);
}

void SkillAim::initial(SceneObject& from, const SkillAim_Data& data) {
    Data = data;
    initial(from);
}

void SkillAim::SetThis(bool isOn, bool toThis) {
    // Only a real change touches the shapes, and only the shape of the current mode comes on.
    if (toThis && isOn_ != isOn) {
        isOn_ = isOn;
        for (const Mod mode : kShapes)
            if (SceneObject* shape = ShapeOf(mode).Get())
                shape->SetActive(isOn && mode == Data.Mod);
    }
    for (const Handle<SkillAim>& part : OtherSkillAim)
        if (part)
            part->SetThis(isOn, true);
}

// Returns a reference so that ShowShape can store a new shape in the handle. Mod::None would fall
// through to the box, so callers rule it out first.
Handle<SceneObject>& SkillAim::ShapeOf(Mod mode) {
    return mode == Mod::Line ? Line_Transform : mode == Mod::Circle ? Circle_Transform : Box_Transform;
}

void SkillAim::ShowShape(Mod mode, bool isShown) {
    Handle<SceneObject>& shape = ShapeOf(mode);
    // A shape is made when it is first shown and only switched on and off after that. Without a
    // template the handle stays empty, and Main_Update then treats the mode as None.
    if (!shape && isShown) {
        const Template& prefab = mode == Mod::Line ? Line_Prefab : mode == Mod::Circle ? Circle_Prefab : Box_Prefab;
        if (!prefab)
            return;
        shape = &Instantiate(prefab, &Object());
    }
    if (shape)
        shape->SetActive(isShown && isOn_);
}

void SkillAim::SetMod(Mod mode) {
    for (const Mod shape : kShapes)
        ShowShape(shape, shape == mode);
    if (!Data.OtherData.empty())
        SpSkillLine(Data.OtherData);
    else if (!OtherSkillAim.empty() && OtherSkillAim.front() && OtherSkillAim.front()->IsOn())
        for (const Handle<SkillAim>& part : OtherSkillAim)
            part->SetThis(false, false);
}

// Each part measures its point from this indicator's target marker.
void SkillAim::SpSkillLine(const std::vector<SkillAim_Data>& parts) {
    // Parts are matched by place and reused. With three sub-indicators and two parts, the first
    // two get new data and the last loop turns the third off until it is needed again.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i < OtherSkillAim.size()) {
            SkillAim& part = *OtherSkillAim[i];
            if (!part.IsOn())
                part.SetThis(true, true);
            part.Data = parts[i];
            continue;
        }
        // The place is added to the ID: part 1 of "A" becomes "A_1", and its marker "A_1_T".
        SkillAim& part = Object().Add<SkillAim>([&](SkillAim& added) {
            added.Line_Prefab = Line_Prefab, added.Circle_Prefab = Circle_Prefab, added.Box_Prefab = Box_Prefab;
            added.ID = fmt::format("{}_{}", ID, i);
            added.isOn_ = isOn_;
        });
        part.initial(*To_Transform, parts[i]);
        OtherSkillAim.emplace_back(&part);
    }
    for (std::size_t i = parts.size(); i < OtherSkillAim.size(); ++i)
        if (OtherSkillAim[i]->IsOn())
            OtherSkillAim[i]->SetThis(false, true);
}

// The ray goes straight down and meets only the ground layer. Without a hit the source's own
// height stands in.
float SkillAim::GroundHeight() const {
    const Vec3 from = From_Transform->Position();
    const auto ground = Physics::Raycast(from, -kUp, Physics::kUnlimited, 1u << MatchLayer::kGround);
    return ground ? ground->point.y + kAboveGround : from.y;
}

// The offset's y becomes z in the source's space. The height is that of the ground below the
// source, not below the point.
Vec3 SkillAim::PointOf(Vec2 ground) const {
    Vec3 point = From_Transform->Position() + From_Transform->Rotation() * Vec3(ground.x, 0, ground.y);
    point.y = GroundHeight();
    return point;
}

void SkillAim::Main_Update() {
    if (!From_Transform || !isOn_)
        return;
    SetMod(Data.Mod);
    // An indicator without the shape's template shows only its target marker.
    const Mod mode = Data.Mod != Mod::None && !ShapeOf(Data.Mod) ? Mod::None : Data.Mod;
    const SceneObject& from = *From_Transform;
    const float heading = from.EulerAngles().y;
    // Only the turn about the vertical axis is copied, so a tilted source does not tilt the parts
    // that measure from the marker.
    To_Transform->SetEulerAngles({0, heading, 0});

    Vec3 point(0);
    switch (mode) {
    case Mod::None:
        point = from.Position();
        break;
    case Mod::Circle:
        point = PointOf(Data.ToPot);
        Circle_Transform->SetPosition(point);
        Circle_Transform->SetLocalScale({2 * Data.Power.x, 1, 2 * Data.Power.x});
        break;
    case Mod::Line: {
        const float length = glm::length(Data.ToPot);
        // A longer offset keeps its direction but is cut to 5 metres: (6, 8) has length 10 and
        // becomes (3, 4).
        point = PointOf(length > kMostLineMetres ? Data.ToPot * (kMostLineMetres / length) : Data.ToPot);
        const Vec3 start(from.Position().x, point.y, from.Position().z);
        const Vec3 way = point - start;
        Line_Transform->SetPosition((start + point) * 0.5f);
        // atan2 counts from the x axis while a heading counts from z, hence the 90 minus: a line
        // along +x gets 90, one along +z gets 0.
        Line_Transform->SetEulerAngles({0, 90 - glm::degrees(std::atan2(way.z, way.x)), 0});
        Line_Transform->SetLocalScale({2 * Data.Power.x, 1, glm::length(way)});
        break;
    }
    case Mod::Box:
        point = PointOf(Data.ToPot);
        Box_Transform->SetPosition(point);
        Box_Transform->SetLocalScale({2 * Data.Power.x, 1, 2 * Data.Power.y});
        // With AngleLock the box ignores the source's turn. Otherwise an offset of 30 and a
        // heading of 90 give 120.
        Box_Transform->SetEulerAngles({0, Data.AngleOffset + (Data.AngleLock ? 0 : heading), 0});
        break;
    }
    // The marker keeps the source's height, so the ground ray of a sub-indicator does not start at
    // the ground itself.
    To_Transform->SetPosition({point.x, from.Position().y, point.z});
}

} // namespace Vyperon
