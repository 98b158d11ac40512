// A sprite or band pressed onto the arena's floor, whatever its object's height: shadows, glows and markers.
// Only the alpha of _TintColor counts, and one half is full strength.
#pragma blend always
#pragma cull off
#pragma queue 2600
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST = vec4(1.0, 1.0, 0.0, 0.0);
uniform vec4 _Shade = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec4 _TintColor = vec4(0.5, 0.5, 0.5, 0.5);
uniform float _Additive = 0.0;
varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
void main() {
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vec4 color = aColor * aTint * _Shade;
    vColor = vec4(color.rgb, 1.0 - _Additive) * color.a * min(_TintColor.a * 2.0, 1.0);
    vec3 world = worldPosition();
    gl_Position = uViewProjection * vec4(world.x, -0.15, world.z, 1.0);
}
#endif

#ifdef FRAGMENT
void main() {
    fragment = texture(_MainTex, vUv) * vColor;
}
#endif
