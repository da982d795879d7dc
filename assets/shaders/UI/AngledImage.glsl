// See UIAngledImage.h for the vertex channels.
#pragma blend alpha
#pragma cull off
#include "Include/Angled.glsl"

VARYING vec2 vSides;

#ifdef VERTEX
void main() {
    PassOnVertex();
    vSides = DepthInSides(aExtra0.xy, aExtra0.zw, sign(abs(aExtra1.xy)));
    // A little light from above.
    vColor.rgb *= mix(0.86, 1.04, aExtra3.y / max(aExtra0.y, 0.001));
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
    outColor = vec4(vColor.rgb, vColor.a * Coverage(vSides.x) * Coverage(vSides.y));
#ifdef HAS_MainTex
    outColor *= texture(_MainTex, vUv);
#endif
}
#endif
