#pragma blend additive
#pragma cull off
#define BLENDED
#include "Include/Surface.glsl"
