// What the slanted graphics share. vPlace is in canvas units from the lower left corner.
#include "Include/Common.glsl"

VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec2 vPlace;

#ifdef VERTEX
void PassOnVertex() {
    gl_Position = uViewProjection * WorldPosition();
    vColor = aColor;
    vUv = aUv;
    vPlace = aExtra3.xy;
}

// How far a vertex lies inside the left and the right side. `leansLeft` is 1 for a side like "\".
vec2 DepthInSides(vec2 size, vec2 cuts, vec2 leansLeft) {
    float rise = aExtra3.y / max(size.y, 0.001);
    vec2 inset = cuts * mix(vec2(rise, 1.0 - rise), vec2(1.0 - rise, rise), leansLeft);
    return vec2(aExtra3.x, size.x - aExtra3.x) - inset;
}
#else
// The share of this pixel in which `depth` is positive.
float Coverage(float depth) {
    return clamp(depth / max(fwidth(depth), 0.0001) + 0.5, 0.0, 1.0);
}
#endif
