// A stand-alone scene script for trying out the snake's path model with the keyboard: W, A, S and D steer, P held
// speeds up and sheds two body positions. A streak runs along the body, and the floor and storm follow a boundary.
// It uses no server and no match managers.
#pragma once

#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "match/snake/snake.h"

#include <memory>

namespace Vyperon {

// A scrolling line along the snake's body.
class SpeedUp final : public Component {
public:
    std::uint8_t OffSetSpeed = 3; // texture widths a second
    Vec3 Padding{0.05f, 0, -0.12f};
    std::string Log1;
    VY_FIELDS(OffSetSpeed, Padding, Log1)

    Handle<LineRenderer> Render;
    bool IsError = false;
    float OffSetX = 0;

    void SetPath(const std::vector<Vec3>& positions);

    void OnStart() override;
    void OnFrame() override;
};

// A snake model: its pieces placed along a path model, head first.
class SnakePrefabs final : public Component {
public:
    Handle<SceneObject> Head, Neck, Tail;
    std::vector<Handle<SceneObject>> Bodys;
    VY_FIELDS(Head, Neck, Tail, Bodys)

    std::shared_ptr<::Vyperon::Snake> Snake;
    std::vector<Handle<SceneObject>> SnakeObject;
    float Tail_Tween_f = 1;
    Vec3 Tail_From_Pot{0};

    // Copies the template under the parent (the scene's top when none) and opens the copy on the path model.
    static SnakePrefabs& SpOpen(const Template& source, std::shared_ptr<::Vyperon::Snake> snake,
                                SceneObject* parent = nullptr);
    SnakePrefabs& Open(std::shared_ptr<::Vyperon::Snake> snake);
    void Move();
};

namespace Tutorial {

// Eases the floor's storm edge and the storm's particles toward a boundary radius.
class ShrinkCircle {
public:
    ShrinkCircle(std::vector<Renderer*> renderers, std::vector<ParticleSystem*> storms);

    // Does nothing while the value is the one it has.
    void Update(float boundary);

    std::vector<Handle<Renderer>> Renderers;
    std::vector<Handle<ParticleSystem>> Storms;
    float Boundary = 27, Distance = 27;
};

class Main final : public Component {
public:
    std::vector<Template> SnakePrefabs;
    float Boundary = 30;
    Handle<SceneObject> FloorObject, StormObject;
    Handle<SpeedUp> EffectSpeedUp;
    VY_FIELDS(SnakePrefabs, Boundary, FloorObject, StormObject, EffectSpeedUp)

    std::unique_ptr<ShrinkCircle> CircleEffect;
    Handle<::Vyperon::SnakePrefabs> NowSnake;

    std::vector<Handle<SceneObject>>& SnakeObject() { return NowSnake->SnakeObject; }

    void OnStart() override;
    void OnFrame() override;
};

} // namespace Tutorial
} // namespace Vyperon
