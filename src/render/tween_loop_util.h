// Turns a tween component into an endless pulse between two values, staggered along a row of objects if asked, and
// switches materials of the standard shader between its render modes.
#pragma once

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/tween/tween_component.h"

#include <optional>

namespace Vyperon {

class Material;

// Colour forms drive the widget colour tween and TweenRendererColor; vector forms the position, rotation (Euler
// degrees) and scale tweens. Another kind of tween is still set to loop, but keeps its own values. Without a start
// value the pulse starts from the tween's present one; without a curve it goes out in the first half of each period
// and back in the second. An object's delay is (index × grandDelay) modulo duration, plus baseDelay. The duration must
// be above 0.
class TweenLoopUtil {
public:
    static TweenComponent& LoopTweenColor(TweenComponent& tween, const Color& to, float duration, float baseDelay = 0,
                                          float grandDelay = 0, int index = 0, const Curve& curve = PulseCurve());
    static TweenComponent& LoopTweenColor(TweenComponent& tween, const Color& from, const Color& to, float duration,
                                          float baseDelay = 0, float grandDelay = 0, int index = 0,
                                          const Curve& curve = PulseCurve());
    static TweenComponent& LoopTweenColor(TweenComponent& tween, const Color& to, float duration, const Curve& curve);
    static TweenComponent& LoopTweenColor(TweenComponent& tween, const Color& from, const Color& to, float duration,
                                          const Curve& curve);

    static TweenComponent& LoopTweenVector(TweenComponent& tween, const Vec3& to, float duration, float baseDelay = 0,
                                           float grandDelay = 0, int index = 0, const Curve& curve = PulseCurve());
    static TweenComponent& LoopTweenVector(TweenComponent& tween, const Vec3& from, const Vec3& to, float duration,
                                           float baseDelay = 0, float grandDelay = 0, int index = 0,
                                           const Curve& curve = PulseCurve());
    static TweenComponent& LoopTweenVector(TweenComponent& tween, const Vec3& to, float duration, const Curve& curve);
    static TweenComponent& LoopTweenVector(TweenComponent& tween, const Vec3& from, const Vec3& to, float duration,
                                           const Curve& curve);

    // Modes 0 opaque, 1 cut out, 2 faded, 3 premultiplied; depthWrite (0 or 1) applies to 2 and 3. Another mode
    // changes nothing.
    static Material& SetShandardShaderMaterial(Material& material, int mode, int depthWrite);

    // Rises from 0 to 1 at the half and falls back, with flat tangents.
    static Curve PulseCurve();

private:
    struct Stagger {
        float baseDelay = 0, grandDelay = 0;
        int index = 0;
    };
    static TweenComponent& ColorLoop(TweenComponent& tween, const std::optional<::Vyperon::Color>& from,
                                     const ::Vyperon::Color& to, float duration, const Stagger& stagger,
                                     const Curve& curve);
    static TweenComponent& VectorLoop(TweenComponent& tween, const std::optional<Vec3>& from, const Vec3& to,
                                      float duration, const Stagger& stagger, const Curve& curve);
    static void Loop(TweenComponent& tween, float duration, const Stagger& stagger, const Curve& curve);
};

// Makes the tweens of its children pulse in a wave along the row, in their order: colour tweens to `color`, position,
// rotation and scale tweens to their own end values.
class PulseRow final : public Component {
public:
    ::Vyperon::Color color = kWhite;
    float duration = 1;
    float baseDelay = 0;
    float grandDelay = 0.1f;
    VY_FIELDS(color, duration, baseDelay, grandDelay)

    void OnStart() override;
};

} // namespace Vyperon
