// A curtain of flame that stands on the boundary radius _Dist, whatever its object's scale.
#pragma blend always
#pragma cull off
#pragma queue 3100
uniform vec4 _EdgeColor = vec4(1.0, 0.36, 0.42, 1.0);
uniform float _Dist = 100.0;
varying vec2 vPlace; // along the wall, and up it from 0 to 1

#ifdef VERTEX
void main() {
    vec2 outward = normalize(aPosition.xz);
    float height = aPosition.y + 0.5;
    vPlace = vec2((abs(outward.x) - abs(outward.y)) * _Dist * 0.8, height);
    vec2 ground = outward * (_Dist + height * 0.35);
    gl_Position = uViewProjection * vec4(ground.x, height * 1.3 - 0.16, ground.y, 1.0);
}
#endif

#ifdef FRAGMENT
float wave(float x) {
    return smoothstep(0.0, 1.0, abs(fract(x) - 0.5) * 2.0);
}

void main() {
    float top = 0.4 + 0.35 * wave(vPlace.x * 0.9 + uTime * 0.7) + 0.25 * wave(vPlace.x * 1.7 - uTime * 1.1);
    float alpha = clamp((top - vPlace.y) * 14.0, 0.0, 1.0) * (0.85 - 0.55 * vPlace.y);
    vec3 color = mix(vec3(1.0, 0.9, 0.75), _EdgeColor.rgb, min(vPlace.y * 3.5, 1.0));
    fragment = vec4(color * alpha, alpha * 0.8);
}
#endif
