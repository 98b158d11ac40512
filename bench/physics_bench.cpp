#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/engine.h"

#include <benchmark/benchmark.h>

namespace Vyperon {
namespace {

SceneObject& Sphere(int layer) {
    SceneObject& object = SceneObject::Create("Sphere");
    const Vec2 place = Random::InsideUnitCircle() * 30.0f;
    object.SetPosition({place.x, 0, place.y});
    object.SetLocalScale(Vec3(0.4f));
    object.SetLayer(layer);
    object.Add<SphereCollider>();
    return object;
}

// 1,600 triggers, each with a body, circle at a snake's speed and look for 600 still spheres.
void PhysicsStep(benchmark::State& state) {
    Engine engine;
    Random::Seed(1);
    Physics::SetLayerMeetsOnly(8, 1 << 9);
    std::vector<SceneObject*> moving;
    for (int i = 0; i < 1600; ++i) {
        SceneObject& object = *moving.emplace_back(&Sphere(8));
        object.Get<Collider>()->isTrigger = true;
        object.Add<Rigidbody>().isKinematic = true;
    }
    for (int i = 0; i < 600; ++i)
        Sphere(9);

    const Quat turn = Math::Euler(0, 0.15f, 0);
    for (auto _ : state) {
        for (SceneObject* object : moving)
            object->SetLocalPosition(turn * object->LocalPosition());
        engine.Step(Time::kPhysicsStepSeconds);
    }
}
BENCHMARK(PhysicsStep)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Vyperon
