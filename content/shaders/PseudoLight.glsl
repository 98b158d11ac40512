// A pool of light on the floor below its quad, which widens and dims as the head rises by _Multi.
#pragma blend always
#pragma cull off
#pragma queue 2500
uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 1.0);
uniform float _Strength = 1.0;
uniform float _Multi = 0.0;
varying vec2 vOffset;

#ifdef VERTEX
void main() {
    vOffset = aPosition.xy * 2.0;
    vec3 world = toWorld(aPosition * (2.0 + 0.3 * _Multi));
    gl_Position = uViewProjection * vec4(world.x, -0.12, world.z, 1.0);
}
#endif

#ifdef FRAGMENT
void main() {
    float light = max(1.0 - dot(vOffset, vOffset), 0.0);
    fragment = vec4(_Color.rgb * light * light * _Strength * 0.3 / (1.0 + max(_Multi, 0.0)), 0.0);
}
#endif
