// The components that ride on a snake's segments.
#pragma once

#include "engine/scene/scene_object.h"

namespace Vyperon {

class Collider;
class DudavIzave;
class LineRenderer;
class Material;
class MeshRenderer;

// Leads from a touched segment back to its snake.
class GSidentification final : public Component {
public:
    Handle<DudavIzave> gSnake;

    void SetIdentification(DudavIzave& view);
    std::uint8_t id() const;
};

// Knows a segment's main renderer.
class GSMesh final : public Component {
public:
    MeshRenderer* getRenderInst() const { return msRnd; }

    void OnCreated() override;

private:
    Handle<MeshRenderer> msRnd;
};

// The snake's shadow: one band under its whole body, which blazes while it speeds up.
class GSShadow final : public Component {
public:
    struct ShadowData {
        std::shared_ptr<Material> Mat;
        float mulSize = 1;
    };

    GSShadow& Initialization(DudavIzave& snake);
    void SetToShadow(bool isSpeedUp);
    void UpdateShadow(const std::vector<Vec3>& points, float ratio);
    void HideShadow();

    Handle<LineRenderer> instLine;

private:
    Handle<DudavIzave> Snake;
    ShadowData shadowData, EnemyData, SpeedUpData;
    float mulSize = 1;
};

// Keeps a shape switched on only while its object is on screen.
class GSColliderOptimize final : public Component {
public:
    void OnCreated() override;
    void OnFrame() override;

private:
    Handle<Collider> optimizeCollider;
    Handle<MeshRenderer> renderer_;
};

// Replaces the meshes below its object by one, which takes the first one's material.
class GSCombineMesh final : public Component {
public:
    void OnStart() override;
};

// Puts an item's effect on a snake's head, in the next frame.
class GSItemEff final : public Component {
public:
    void StartEffect(DudavIzave& view, std::string itemId);

    Handle<SceneObject> instEff;

    void OnFrame() override;

private:
    Handle<DudavIzave> gSnake;
    std::string itemID;
    bool isFire = false;
};

} // namespace Vyperon
