// The arena's floor: a tile repeated in world space, under storm stripes beyond the boundary radius _Dist.
// It is drawn after the other solid things, so that hidden pixels cost nothing.
#pragma queue 2400
uniform sampler2D _MainTex;
uniform float _TileSize = 4.0;
uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec4 _OutSideColor = vec4(0.3, 0.05, 0.4, 0.7);
uniform vec4 _EdgeColor = vec4(1.0, 0.36, 0.42, 1.0);
uniform float _Dist = 100.0;
varying vec2 vGround;

#ifdef VERTEX
void main() {
    vec3 world = worldPosition();
    vGround = world.xz;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
#endif

#ifdef FRAGMENT
void main() {
    vec3 color = texture(_MainTex, vGround * (1.0 / _TileSize)).rgb * _Color.rgb;
    float beyond = length(vGround) - _Dist;
    float stripe = clamp(abs(fract((vGround.x + vGround.y) * 0.6 + uTime * 0.5) - 0.5) * 40.0 - 9.5, 0.0, 1.0);
    vec3 storm = mix(color, _OutSideColor.rgb * (0.75 + 0.35 * stripe), _OutSideColor.a);
    color = mix(color, storm, clamp(beyond * 40.0, 0.0, 1.0));
    float edge = max(1.0 - abs(beyond) * 1.6, 0.0);
    fragment = vec4(mix(color, _EdgeColor.rgb, min(edge * edge * 1.4, 1.0)), 1.0);
}
#endif
