// A glowing, bobbing ball of candy with its halo and shadow, painted on one quad that faces the camera.
// Its colour is drawn from the palette by the way its object is turned.
#pragma blend always
#pragma cull off
#pragma queue 2900
uniform sampler2D _MainTex;
uniform sampler2D _Palette;
varying vec2 vUv;
varying vec3 vColor;

#ifdef VERTEX
void main() {
    vec3 centre = vec3(aModelX.w, aModelY.w, aModelZ.w);
    float size = length(aModelX.xyz);
    float luck = fract(atan(aModelX.z, aModelX.x) * 3.7);
    vColor = texelFetch(_Palette, ivec2(int(luck * float(textureSize(_Palette, 0).x)), 0), 0).rgb;
    float beat = sin(uTime * 3.5 + luck * 40.0);
    vUv = aUv;
    vec3 corner = (uCameraRight * aPosition.x + uCameraUp * (aPosition.y + 0.05 * beat)) * size * (1.0 + 0.05 * beat);
    gl_Position = uViewProjection * vec4(centre + corner, 1.0);
}
#endif

#ifdef FRAGMENT
void main() {
    // Red says how much of the colour shows, green how much white; what is left is shadow.
    vec4 paint = texture(_MainTex, vUv);
    fragment = vec4(vColor * paint.r + paint.g, paint.a);
}
#endif
