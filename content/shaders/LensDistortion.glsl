// The prototype's death flash: a barrel distortion with a little blur toward the edges. The defaults change nothing.
#pragma cull off
#pragma depth off
uniform sampler2D _MainTex;
uniform float _Distortion = 0.0;
uniform float _CubicDistortion = 0.0;
uniform float _Scale = 1.0;
#include "screen_pass.inc"

#ifdef FRAGMENT
void main() {
    vec2 centred = (vUv - 0.5) * _Scale;
    float r2 = dot(centred, centred);
    vec2 bent = centred * (1.0 + _Distortion * r2 + _CubicDistortion * r2 * sqrt(r2)) + 0.5;
    vec2 spread = (bent - vUv) * 0.04;
    vec4 picture = texture(_MainTex, bent) * 0.5 + texture(_MainTex, bent - spread) * 0.25 +
                   texture(_MainTex, bent + spread) * 0.25;
    fragment = picture;
}
#endif
