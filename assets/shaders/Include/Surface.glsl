// The surface that the lit and unlit shaders share; their properties are listed in Material.h.
// Light and haze are worked out for each vertex, since on a software rasteriser every pixel is dear.
#include "Include/Common.glsl"

#if defined(LIT) && (defined(HAS_Gloss) || defined(HAS_Rim))
#define SHINY
#endif

VARYING vec4 vColor;
VARYING vec4 vHaze;
#ifdef HAS_MainTex
VARYING vec2 vUv;
#endif
#ifdef HAS_OverlayTex
VARYING vec2 vOverlayUv;
#endif
#ifdef LIT
VARYING float vSun;
#endif
#ifdef IN_SHADOW
VARYING vec3 vShadow;
#endif
#ifdef SHINY
VARYING vec3 vNormal;
VARYING vec3 vToEye;
#endif
#ifdef HAS_Clip
VARYING float vClip;
#endif

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
uniform vec4 _OverlayTex_ST;
uniform vec4 _ClipPlane;
uniform float _Clip;
uniform float _Haze;

void main() {
    vec4 world = WorldPosition();
    gl_Position = uViewProjection * world;
    vColor = aColor * _Color;
    vHaze = HazeAt(world);
#ifdef HAS_Haze
    vHaze.a *= _Haze;
#endif
#ifdef HAS_MainTex
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
#ifdef HAS_OverlayTex
    vOverlayUv = aUv * _OverlayTex_ST.xy + _OverlayTex_ST.zw;
#endif
#ifdef LIT
    vec3 normal = WorldNormal();
    vSun = dot(normal, uToSun.xyz);
#endif
#ifdef IN_SHADOW
    vShadow = (uWorldToShadow * (world + vec4(normal * (0.7 * uScreen.w), 0.0))).xyz;
#endif
#ifdef SHINY
    vNormal = normal;
    vToEye = uEye.xyz - world.xyz;
#endif
#ifdef HAS_Clip
    vClip = dot(_ClipPlane, world) * _Clip;
#endif
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform sampler2D _OverlayTex;
uniform highp sampler2DShadow uShadowMap;
uniform vec4 _OverlayColor;
uniform vec3 _Emission;
uniform vec4 _Rim;
uniform float _Gloss;
uniform float _Glow;
uniform float _Saturation;

// 1 in full shadow.
float Shadow() {
#ifdef IN_SHADOW
    vec3 fromCenter = abs(vShadow - 0.5);
    float fade = clamp(6.0 - 12.0 * max(max(fromCenter.x, fromCenter.y), fromCenter.z), 0.0, 1.0);
    return (1.0 - texture(uShadowMap, vShadow)) * fade;
#else
    return 0.0;
#endif
}

#ifdef SHINY
vec4 Shine(vec4 color, vec3 albedo, float shadow) {
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(vToEye);
    float facing = dot(normal, toEye);
    float edge = clamp(1.0 - facing, 0.0, 1.0);
    edge *= edge;
#ifdef HAS_Gloss
    vec3 mirrored = 2.0 * facing * normal - toEye;
    float highlight = max(dot(mirrored, uToSun.xyz), 0.0);
    highlight /= 60.0 - 59.0 * highlight;
    vec3 reflection = SkyGradient(mirrored) * mix(albedo + 0.35, vec3(1.0), edge);
    color.rgb = mix(color.rgb, reflection, _Gloss * (0.16 + 0.5 * edge * edge));
    color.rgb += uSunColor.rgb * (highlight * _Gloss * (1.0 - shadow));
#endif
#ifdef HAS_Rim
    color += vec4(_Rim.rgb, 1.0) * (edge * _Rim.a);
#endif
    return color;
}
#endif

void main() {
#ifdef HAS_Clip
    if (vClip < 0.0) discard;
#endif
    vec4 albedo = vColor;
#ifdef HAS_MainTex
    albedo *= texture(_MainTex, vUv);
#endif
#ifdef HAS_OverlayTex
    vec4 overlay = texture(_OverlayTex, vOverlayUv) * _OverlayColor;
    albedo.rgb = mix(albedo.rgb, overlay.rgb, overlay.a);
#endif

    vec4 color = albedo;
#ifdef LIT
    float shadow = Shadow();
    float sun = max(vSun, 0.0);
    float lost = sun * shadow * uToSun.w;
    // What hides the sun hides some of the sky too.
    color.rgb *= uAmbient.rgb * (1.0 - 0.5 * lost) + uSunColor.rgb * (sun - lost);
#endif
#ifdef SHINY
    color = Shine(color, albedo.rgb, shadow);
#endif
    // Glow and emission are taken whether set or not: they cost a few operations a pixel, where a program
    // of their own for each mix of them would take more than a megabyte in a software rasteriser.
#ifdef LIT
    color.rgb = mix(color.rgb, albedo.rgb, _Glow * (1.0 - albedo.a));
#endif
    color.rgb += _Emission;
#ifdef HAS_Saturation
    color.rgb = mix(vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), color.rgb, _Saturation);
#endif

    float haze = clamp(vHaze.a, 0.0, 1.0);
#ifdef BLENDED
    outColor = vec4(color.rgb, color.a * (1.0 - haze));
#else
    outColor = vec4(mix(color.rgb, vHaze.rgb, haze), 1.0);
#endif
}
#endif
