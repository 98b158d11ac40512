// The match camera's full-screen pass. The defaults change nothing, and the pass is skipped while they hold.
#pragma cull off
#pragma depth off
uniform sampler2D _MainTex;
uniform sampler2D _OverlayTex;
uniform float _Twirl = 0.0;
uniform float _Distortion = 0.0;
uniform vec4 _Shadows = vec4(0.0, 0.0, 0.0, 1.0);
uniform vec4 _Midtones = vec4(0.5, 0.5, 0.5, 1.0);
uniform vec4 _Highlights = vec4(1.0, 1.0, 1.0, 1.0);
uniform float _TritoneAmount = 0.0;
uniform float _Vignette = 0.0;
uniform float _VignetteVolum = 1.0;
uniform vec4 _VignetteColor = vec4(0.0, 0.0, 0.0, 1.0);
uniform float _ToonLight = 0.0;
uniform float _OverlayAmount = 0.0;
uniform float _Brightness = 1.0;
uniform float _Contrast = 1.0;
uniform float _Saturate = 1.0;
#include "screen_pass.inc"

#ifdef FRAGMENT
void main() {
    vec2 offset = vUv - 0.5;
    float outward = dot(offset, offset) * 2.0;
    offset += vec2(-offset.y, offset.x) * _Twirl * max(1.0 - outward * 2.0, 0.0);
    vec3 color = texture(_MainTex, 0.5 + offset * (1.0 - _Distortion * outward)).rgb;

    float light = dot(color, vec3(0.3, 0.59, 0.11));
    color = (mix(vec3(light), color, _Saturate) - 0.5) * _Contrast + 0.5;
    color *= _Brightness * (1.0 + _ToonLight * (floor(light * 4.0 + 0.5) * 0.25 - light));
    vec3 tone = mix(mix(_Shadows.rgb, _Midtones.rgb, min(light * 2.0, 1.0)), _Highlights.rgb, max(light * 2.0 - 1.0, 0.0));
    if (_OverlayAmount > 0.004) {
        vec4 overlay = texture(_OverlayTex, vUv) * _OverlayAmount;
        color = color * (1.0 - overlay.a) + overlay.rgb;
    }
    color = mix(color, _VignetteColor.rgb, min(outward * _VignetteVolum, 1.0) * _Vignette);
    fragment = vec4(mix(color, tone, _TritoneAmount), 1.0);
}
#endif
