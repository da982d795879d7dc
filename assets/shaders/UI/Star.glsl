// A star that "_Interpolation" takes from an empty socket (0) to its own colours (1).
#pragma blend alpha
#pragma cull off
#include "Include/Common.glsl"

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = uViewProjection * WorldPosition();
    vColor = aColor;
    vUv = aUv;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _Interpolation;

void main() {
    vec4 full = texture(_MainTex, vUv);
    vec3 empty = vec3(0.16, 0.19, 0.28) + 0.16 * full.g;
    outColor = vec4(mix(empty, full.rgb, _Interpolation), full.a) * vColor;
}
#endif
