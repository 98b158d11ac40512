// An emitter of short-lived sprites or small meshes. Its object's scale scales the whole effect.
#pragma once

#include "engine/core/enum.h"
#include "engine/render/renderer.h"

namespace Vyperon {

// JSON: one number, or [min, max].
struct RandomRange {
    RandomRange(float value = 0) : min(value), max(value) {}
    RandomRange(float min, float max) : min(min), max(max) {}
    float Draw() const;

    float min, max;
};
void ReadJson(const JsonReader& reader, RandomRange& range);

class ParticleSystem : public Renderer {
public:
    // Where particles start within `radius`, and which way they fly: from a ball outwards, from a flat disc upwards,
    // from a flat ring outwards, or from a ball along +z, spread by `spread` degrees.
    VY_NESTED_ENUM(Shape, int, Sphere, Disc, Ring, Cone);
    // Facing the camera, lying flat, drawn out along their flight, or tumbling (for meshes).
    VY_NESTED_ENUM(Facing, int, Camera, Up, Flight, Tumble);

    bool playOnEnable = true;
    bool loop = false;
    float duration = 1;
    float startDelay = 0;
    int burst = 0;  // at the start of each run
    float rate = 0; // a second
    int maxParticles = 500;

    Shape shape = Shape::Sphere;
    float radius = 0;
    float spread = 20;
    // Whether particles stay behind when the object moves.
    bool worldSpace = true;

    RandomRange startLifetime = 1;
    RandomRange startSpeed = 0;
    RandomRange startSize = 1;
    RandomRange startRotation = 0;
    RandomRange spin = 0; // degrees a second
    // Each particle takes one of `colors`, multiplied by `startColor`.
    std::vector<Color> colors;
    Color startColor;
    float gravityModifier = 0;
    float drag = 0;
    Curve sizeOverLife{{{0, 1}}};
    Curve alphaOverLife{{{0.5f, 1}, {1, 0}}};

    Facing facing = Facing::Camera;
    float stretch = 3;
    std::shared_ptr<Mesh> mesh; // a quad by default

    VY_FIELDS_WITH_BASE(Renderer, playOnEnable, loop, duration, startDelay, burst, rate, maxParticles, shape, radius,
                        spread, worldSpace, startLifetime, startSpeed, startSize, startRotation, spin, colors,
                        startColor, gravityModifier, drag, sizeOverLife, alphaOverLife, facing, stretch, mesh)

    // These three include the systems of the object's children. Play starts a run unless one is going on; Stop lets
    // the particles live out their time.
    void Play();
    void Stop();
    void Clear();
    void Restart() { Stop(), Play(); }

    bool IsEmitting() const { return isEmitting_; }
    bool IsPlaying() const { return isEmitting_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    struct Particle {
        Vec3 position, velocity;
        Color color;
        float size, angle, spin;
        float age, lifetime; // seconds
    };
    // The live particles of this system alone. Setting drops those whose age has reached their lifetime, and any past
    // maxParticles.
    const std::vector<Particle>& GetParticles() const { return particles_; }
    void SetParticles(std::vector<Particle> particles);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

private:
    void Begin();
    void Advance(float seconds);
    void Emit(int count);
    void Draw(DrawList& list) override;

    std::vector<Particle> particles_;
    bool isEmitting_ = false;
    bool hasBurst_ = false;
    float clock_ = 0;
    float owed_ = 0;
};

} // namespace Vyperon
