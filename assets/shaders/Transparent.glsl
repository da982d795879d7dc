#pragma blend alpha
#pragma cull off
#define BLENDED
#include "Include/Surface.glsl"
