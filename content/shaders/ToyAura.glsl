// A model wrapped in a pulsing shine: a snake that cannot be hurt.
#pragma blend fade
uniform sampler2D _Albedo;
uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec4 _AuraColor = vec4(0.6, 0.95, 1.0, 1.0);
#include "toy_surface.inc"
varying float vPulse;

#ifdef VERTEX
void main() {
    placeToy(_Albedo);
    vColor *= _Color;
    vPulse = 0.22 + 0.2 * sin(uTime * 9.0 + (aModelX.w + aModelZ.w) * 3.0);
}
#endif

#ifdef FRAGMENT
void main() {
    float edge;
    vec3 color = shadeToy(vColor.rgb, edge);
    color = mix(color, _AuraColor.rgb, min(vPulse + smoothstep(0.25, 0.7, edge), 1.0) * _AuraColor.a);
    fragment = vec4(color * vColor.a, vColor.a);
}
#endif
