#define LIT
#ifdef SHADOWED
#define IN_SHADOW
#endif
#include "Include/Surface.glsl"
