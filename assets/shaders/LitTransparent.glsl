#pragma blend alpha
#define BLENDED
#include "Lit.glsl"
