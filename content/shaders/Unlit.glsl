// Sprites, particles, lines and decals.
#pragma blend always
#pragma cull off
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST = vec4(1.0, 1.0, 0.0, 0.0);
uniform vec4 _TintColor = vec4(1.0, 1.0, 1.0, 1.0);
uniform float _Additive = 0.0;
varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
void main() {
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vec4 color = aColor * aTint * _TintColor;
    vColor = vec4(color.rgb, 1.0 - _Additive) * color.a;
    gl_Position = uViewProjection * vec4(worldPosition(), 1.0);
}
#endif

#ifdef FRAGMENT
void main() {
    fragment = texture(_MainTex, vUv) * vColor;
}
#endif
