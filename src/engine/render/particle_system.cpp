/*
 * Simulates particles on the CPU and adds one mesh instance per visible particle to the draw list.
 * Each late frame moves and ages the live ones, drops the expired, then emits new ones by a clock
 * that starts below zero by the delay. With worldSpace the object's transform is applied at birth,
 * otherwise at drawing, so Emit and Draw have to agree on which of them does it.
 */
#include "engine/render/particle_system.h"

#include "engine/core/json.h"
#include "engine/math/random.h"
#include "engine/render/draw_list.h"
#include "engine/scene/time.h"

namespace Vyperon {
namespace {

constexpr float kGravity = 9.81f;

// The start point within a radius of 1, and the direction of flight.
std::pair<Vec3, Vec3> DrawStart(ParticleSystem::Shape shape, float spread) {
    const Vec3 inBall = Random::InsideUnitSphere();
    const Vec2 inDisc = Random::InsideUnitCircle();
    const Vec3 onFloor(inDisc.x, 0, inDisc.y);
    switch (shape) {
    case ParticleSystem::Shape::Disc:
        return {onFloor, kUp};
    case ParticleSystem::Shape::Ring:
        // Normalizing puts the disc's point on its rim, and seen from the centre that is also the
        // way outwards.
        return {Math::Normalized(onFloor), Math::Normalized(onFloor)};
    case ParticleSystem::Shape::Cone:
        return {inBall, Math::Euler(inDisc.x * spread, inDisc.y * spread, 0) * kForward};
    default:
        return {inBall, Math::Normalized(inBall)};
    }
}

} // namespace

float RandomRange::Draw() const {
    return Random::Range(min, max);
}

void ReadJson(const JsonReader& reader, RandomRange& range) {
    const Vec2 ends = reader.IsArray() ? reader.As<Vec2>() : Vec2(reader.As<float>());
    range = {ends.x, ends.y};
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>())
        if (!system->isEmitting_)
            system->Begin();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>())
        system->isEmitting_ = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>())
        system->particles_.clear();
}

void ParticleSystem::OnEnabled() {
    Renderer::OnEnabled();
    if (playOnEnable)
        Begin();
}

void ParticleSystem::OnDisabled() {
    Renderer::OnDisabled();
    isEmitting_ = false;
    particles_.clear();
}

// Nothing is emitted before the end of the frame, so an effect may be started first and placed afterwards.
void ParticleSystem::Begin() {
    isEmitting_ = true;
    hasBurst_ = false;
    clock_ = -startDelay;
    owed_ = 0;
}

void ParticleSystem::OnLateFrame() {
    if (IsPlaying())
        Advance(Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
    // Exponential decay multiplies out the same however the time is cut into steps: two of 0.05 s
    // damp a velocity as much as one of 0.1 s.
    const float damping = std::exp(-drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.y -= kGravity * gravityModifier * seconds;
        particle.velocity *= damping;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // The clock moves only while emitting, and the step that brings it to zero or above is the
    // first to emit.
    if (!isEmitting_ || (clock_ += seconds) < 0)
        return;
    // Fractions carry over: at rate 6 and steps of 0.25 s, 1.5 are owed, 1 is emitted and 0.5 is
    // kept, so the next step emits 2. The exchange adds the burst once per run.
    owed_ += rate * seconds + (std::exchange(hasBurst_, true) ? 0 : static_cast<float>(burst));
    Emit(static_cast<int>(owed_));
    owed_ -= std::floor(owed_);
    // A looping run starts over with its burst but without the delay, as the clock returns to 0
    // and not to -startDelay.
    if (clock_ >= duration) {
        isEmitting_ = loop;
        hasBurst_ = false;
        clock_ = 0;
    }
}

void ParticleSystem::Emit(int count) {
    const SceneObject& object = Object();
    const float scale = worldSpace ? object.WorldScale().x : 1;
    // Particles beyond maxParticles are lost, not owed. The count turns negative when the limit
    // has been lowered below the live number, and then nothing is added.
    for (count = std::min(count, maxParticles - ParticleCount()); count > 0; --count) {
        const auto [start, direction] = DrawStart(shape, spread);
        // The least lifetime of 0.001 s keeps Draw's division by it away from zero.
        particles_.push_back({
            .position = worldSpace ? object.TransformPoint(start * radius) : start * radius,
            .velocity = (worldSpace ? object.Rotation() * direction : direction) * (startSpeed.Draw() * scale),
            .color = colors.empty() ? startColor : Random::Pick(colors) * startColor,
            .size = startSize.Draw() * scale,
            .angle = startRotation.Draw(),
            .spin = spin.Draw(),
            .age = 0,
            .lifetime = std::max(startLifetime.Draw(), 1e-3f),
        });
    }
}

void ParticleSystem::Draw(DrawList& list) {
    if (particles_.empty() || !material)
        return;
    if (!mesh)
        mesh = Mesh::Get("Quad");
    const SceneObject& object = Object();
    const float scale = worldSpace ? 1 : object.WorldScale().x;
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * sizeOverLife.Evaluate(life) * scale;
        const Vec3 position = worldSpace ? particle.position : object.TransformPoint(particle.position);
        if (size <= 0 || !list.frustum.Touches(position, size * (facing == Facing::Flight ? stretch : 1)))
            continue;

        // The columns are the directions that the mesh's x, y and z take; by default they follow
        // the camera.
        glm::mat3 axes(list.right, list.up, list.forward);
        if (facing == Facing::Up) {
            axes = {kRight, kForward, -kUp};
        } else if (facing == Facing::Tumble) {
            axes = glm::mat3_cast(Math::Euler(particle.angle * 0.7f, particle.angle * 1.3f, 0));
        } else if (facing == Facing::Flight) {
            const Vec3 along = Math::Normalized(worldSpace ? particle.velocity : object.Rotation() * particle.velocity);
            axes = {along * stretch, Math::Normalized(glm::cross(list.forward, along)), list.forward};
        }
        // Read from the right: scale, turn about the mesh's own z, then lay along the axes. The
        // fourth column then takes the position.
        Mat4 placement(axes * glm::mat3_cast(Math::AngleAxis(particle.angle, kForward)) * size);
        placement[3] = Vec4(position, 1);
        const float alpha = particle.color.a * Math::Clamp01(alphaOverLife.Evaluate(life));
        list.Add(*mesh, *material, placement, particle.color.WithAlpha(alpha));
    }
}

void ParticleSystem::SetParticles(std::vector<Particle> particles) {
    // Expired ones go first, so that they take no place under the limit.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (std::ssize(particles) > maxParticles)
        particles.resize(std::max(maxParticles, 0));
    particles_ = std::move(particles);
}

} // namespace Vyperon
