#pragma blend alpha
#pragma cull off
#include "Include/Common.glsl"

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _MainTex_ST;

void main() {
    gl_Position = uViewProjection * WorldPosition();
    vColor = aColor * _Color;
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
    outColor = vColor;
#ifdef HAS_MainTex
    outColor *= texture(_MainTex, vUv);
#endif
}
#endif
