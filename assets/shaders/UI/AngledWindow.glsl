// A window's panel: its background, an optional pattern, and a light line round its edge.
#pragma blend alpha
#pragma cull off
#include "Include/Angled.glsl"

uniform float _ImageWidth;
uniform float _ImageHeight;

VARYING vec2 vSides;

#ifdef VERTEX
void main() {
    PassOnVertex();
    // Tall panels lean less, so that their sides stay within the margin round the content.
    float cut = min(0.3 * _ImageHeight, 10.0 + 0.03 * _ImageHeight);
    vSides = DepthInSides(vec2(_ImageWidth, _ImageHeight), vec2(cut), vec2(0.0));
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _TileTex;
uniform sampler2D _MaskTex;
uniform vec4 _TileTex_ST;
uniform vec4 _IgnoreColor;

const float lineWidth = 2.0;

void main() {
    vec4 color = vec4(1.0);
#ifdef HAS_MainTex
    color = texture(_MainTex, vUv);
#endif
#ifdef HAS_TileTex
    vec2 share = vPlace / vec2(_ImageWidth, _ImageHeight);
    vec4 pattern = texture(_TileTex, share * _TileTex_ST.xy + _TileTex_ST.zw);
    pattern.a *= smoothstep(0.0, 0.05, distance(pattern.rgb, _IgnoreColor.rgb));
#ifdef HAS_MaskTex
    pattern.a *= texture(_MaskTex, share).a;
#endif
    color.rgb = mix(color.rgb, pattern.rgb, pattern.a);
#endif
    vec2 depths = min(vec2(vSides.x, vPlace.y), vec2(vSides.y, _ImageHeight - vPlace.y));
    color.rgb += vec3(0.24, 0.27, 0.36) * Coverage(lineWidth - min(depths.x, depths.y));
    outColor = color * vColor;
    outColor.a *= Coverage(vSides.x) * Coverage(vSides.y);
}
#endif
