// A dome round the eye at the greatest depth, drawn after all that is opaque.
#pragma cull off
#include "Include/Common.glsl"

VARYING vec3 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
uniform vec4 _MainTex_ST;

void main() {
    vec4 clip = uViewProjection * vec4(aPosition, 0.0);
    gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
    vColor = SkyColor(aPosition);
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
    outColor = vec4(vColor, 1.0);
#ifdef HAS_MainTex
    // A panorama is only ever magnified.
    vec4 panorama = textureLod(_MainTex, vUv, 0.0);
    outColor.rgb = mix(vColor, panorama.rgb, panorama.a);
#endif
}
#endif
