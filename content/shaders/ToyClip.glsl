// A model that crumbles away as the alpha of _Color falls below that of a small grid.
uniform sampler2D _MainTex;
uniform sampler2D _AlphaGridTex;
uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 1.0);
#include "toy_surface.inc"

#ifdef VERTEX
void main() {
    placeToy(_MainTex);
    vColor *= _Color;
}
#endif

#ifdef FRAGMENT
void main() {
    if (vColor.a < texture(_AlphaGridTex, gl_FragCoord.xy / 24.0).a) {
        discard;
    }
    float edge;
    fragment = vec4(shadeToy(vColor.rgb, edge), 1.0);
}
#endif
