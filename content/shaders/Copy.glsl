// Puts a picture that was drawn off screen into its view.
#pragma cull off
#pragma depth off
uniform sampler2D _MainTex;
varying vec2 vUv;
varying vec4 vTint;

#ifdef VERTEX
void main() {
    vUv = aUv;
    vTint = aTint;
    gl_Position = vec4(aPosition.xy * 2.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
void main() {
    fragment = texture(_MainTex, vUv) * vTint;
}
#endif
