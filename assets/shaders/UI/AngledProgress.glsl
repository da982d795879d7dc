// See UIAngledProgress.h for the vertex channels.
#pragma blend alpha
#pragma cull off
#include "Include/Angled.glsl"

VARYING vec3 vDepths;  // Inside the left side, the right side and the fill.
flat VARYING vec4 vBackground;
flat VARYING vec4 vFill;

#ifdef VERTEX
const float slant = 0.3;

void main() {
    PassOnVertex();
    float cut = slant * aExtra0.y;
    vec2 sides = DepthInSides(aExtra0.xy, vec2(cut), vec2(0.0));
    vDepths = vec3(sides, aExtra0.z * (aExtra0.x - cut) - sides.x);
    float ratio = max(aExtra2.w, 0.000001);
    vBackground = vec4(aExtra1.rgb / ratio, aExtra1.a);
    vFill = aExtra0.z > 0.0 ? vec4(aExtra2.rgb / ratio, aExtra0.w) : vBackground;
}
#endif

#ifdef FRAGMENT
void main() {
    outColor = vColor * mix(vBackground, vFill, Coverage(vDepths.z));
    outColor.a *= Coverage(vDepths.x) * Coverage(vDepths.y);
}
#endif
