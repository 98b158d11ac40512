// The general lit surface: vertex colour times _Color times _MainTex, in one of four render modes set through _Mode
// (0 opaque, 1 cut out below _Cutoff, 2 faded, 3 premultiplied). _SrcBlend, _DstBlend and _ZWrite set the blending.
#pragma blend opaque
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST = vec4(1.0, 1.0, 0.0, 0.0);
uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 1.0);
uniform float _Cutoff = 0.5;
uniform float _Mode = 0.0;
uniform float _SrcBlend = 1.0;
uniform float _DstBlend = 0.0;
uniform float _ZWrite = 1.0;
uniform sampler2D _MetallicGlossMap;
uniform sampler2D _SpecGlossMap;
uniform sampler2D _DetailAlbedoMap;
uniform sampler2D _DetailNormalMap;
uniform sampler2D _ParallaxMap;
varying vec3 vNormal;
varying vec2 vUv;
varying vec4 vColor;

#ifdef VERTEX
void main() {
    vNormal = toWorldNormal(aNormal);
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = aColor * aTint * _Color;
    gl_Position = uViewProjection * vec4(worldPosition(), 1.0);
}
#endif

#ifdef FRAGMENT
void main() {
    vec4 albedo = texture(_MainTex, vUv) * vColor;
    if (_Mode > 0.5 && _Mode < 1.5 && albedo.a < _Cutoff) {
        discard;
    }
    float lit = dot(normalize(vNormal), uToLight);
    vec3 color = albedo.rgb * mix(uAmbient, uLightColor, smoothstep(-0.45, 0.85, lit));
    fragment = vec4(_Mode > 2.5 ? color * albedo.a : color, albedo.a);
}
#endif
