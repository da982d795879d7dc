// Letters from a distance field whose edge lies at 0.5. aExtra0 holds (thickening, blur).
#pragma blend alpha
#pragma cull off
#include "Include/Common.glsl"

VARYING vec4 vColor;
VARYING vec2 vUv;
flat VARYING vec2 vEdge;

#ifdef VERTEX
void main() {
    gl_Position = uViewProjection * WorldPosition();
    vColor = aColor;
    vUv = aUv;
    vEdge = aExtra0.xy;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

// The field runs from 0 to 1 over 16 of a page's 1024 texels.
const float fieldPerUv = 1024.0 / 16.0;

void main() {
    float depth = texture(_MainTex, vUv).a - 0.5 + vEdge.x;
    vec2 across = dFdx(vUv);
    vec2 up = dFdy(vUv);
    float pixel = fieldPerUv * sqrt(0.5 * (dot(across, across) + dot(up, up)));
    // Tiny letters would otherwise show the boxes that they are drawn on.
    float softness = clamp(max(pixel, vEdge.y), 0.001, 0.85);
    outColor = vec4(vColor.rgb, vColor.a * clamp(depth / softness + 0.5, 0.0, 1.0));
}
#endif
