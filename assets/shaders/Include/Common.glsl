// What every shader starts with. A shader file holds both stages, under #ifdef VERTEX and #ifdef FRAGMENT,
// and may say "#pragma blend alpha" (or additive, premultiplied) and "#pragma cull off".
//
// A uniform whose name starts with "_" is set from the material's property of that name. HAS_X is defined
// when the material has the property "_X"; a texture, whose name ends in "Tex", must also be set. An unset
// texture or "...Color" is white, anything else 0.
precision highp float;

layout(std140) uniform Pass {
    mat4 uViewProjection;
    mat4 uWorldToShadow;
    vec4 uEye;
    vec4 uHazePlane;  // Gives 0 where the haze starts and 1 where it hides all.
    vec4 uToSun;      // w: the strength of shadows.
    vec4 uSunColor;
    vec4 uAmbient;
    vec4 uSkyZenith;
    vec4 uSkyHorizon;
    vec4 uSkyGround;
    vec4 uSkyGlow;
    vec4 uScreen;  // Width, height, unscaled seconds, the size of a shadow texel.
};

vec3 SkyGradient(vec3 direction) {
    float nearness = 1.0 - abs(direction.y);
    nearness *= nearness;
    return mix(direction.y > 0.0 ? uSkyZenith.rgb : uSkyGround.rgb, uSkyHorizon.rgb, nearness * nearness);
}

vec3 SkyColor(vec3 direction) {
    float glow = max(dot(direction, uToSun.xyz), 0.0);
    glow *= glow;
    glow *= glow;
    return SkyGradient(direction) + uSkyGlow.rgb * (0.2 * glow + 0.4 * glow * glow * glow);
}

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
// Meshes only.
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec2 aUv2;
layout(location = 5) in vec4 aPose0;
layout(location = 6) in vec4 aPose1;
layout(location = 7) in vec4 aPose2;
// Batches only.
layout(location = 8) in vec4 aExtra0;
layout(location = 9) in vec4 aExtra1;
layout(location = 10) in vec4 aExtra2;
layout(location = 11) in vec4 aExtra3;

vec4 WorldPosition() {
    vec4 local = vec4(aPosition, 1.0);
    return vec4(dot(aPose0, local), dot(aPose1, local), dot(aPose2, local), 1.0);
}

// Cofactors turn a normal rightly under any scale.
vec3 WorldNormal() {
    vec3 x = cross(aPose1.xyz, aPose2.xyz);
    vec3 y = cross(aPose2.xyz, aPose0.xyz);
    vec3 z = cross(aPose0.xyz, aPose1.xyz);
    vec3 normal = vec3(dot(x, aNormal), dot(y, aNormal), dot(z, aNormal));
    return normal * inversesqrt(max(dot(normal, normal), 1e-30)) * (dot(x, aPose0.xyz) < 0.0 ? -1.0 : 1.0);
}

// The colour of the haze in front of a point, and its density, to be clamped for each pixel.
vec4 HazeAt(vec4 world) {
    return vec4(SkyColor(normalize(world.xyz - uEye.xyz)), dot(uHazePlane, world));
}
#else
#define VARYING in
out vec4 outColor;
#endif
