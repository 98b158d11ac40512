// Glossy lit models. _ColorB from black to white lights them up in _ChargeColor, as something charges.
#pragma blend fade
uniform sampler2D _MainTex;
uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec4 _Opacity = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec4 _RimColor = vec4(0.0, 0.0, 0.0, 0.0);
uniform vec4 _ColorB = vec4(0.0, 0.0, 0.0, 1.0);
uniform vec4 _ChargeColor = vec4(0.24, 0.86, 0.59, 1.0);
#include "toy_surface.inc"

#ifdef VERTEX
void main() {
    placeToy(_MainTex);
    vColor *= _Color * _Opacity;
}
#endif

#ifdef FRAGMENT
void main() {
    float edge;
    vec3 color = shadeToy(vColor.rgb, edge);
    color = mix(color, _RimColor.rgb, _RimColor.a * smoothstep(0.45, 0.85, edge));
    color = mix(color, _ChargeColor.rgb, clamp(_ColorB.r, 0.0, 1.0) * (0.25 + 0.45 * smoothstep(0.3, 0.9, edge)));
    fragment = vec4(color * vColor.a, vColor.a);
}
#endif
