// A toy that turns and bobs on the spot without any work on the processor: diamonds and boxes.
uniform sampler2D _MainTex;
#define TOY_SPINS
#include "toy_surface.inc"

#ifdef VERTEX
void main() {
    placeToy(_MainTex);
}
#endif

#ifdef FRAGMENT
void main() {
    float edge;
    fragment = vec4(shadeToy(vColor.rgb, edge), 1.0);
}
#endif
