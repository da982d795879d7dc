#include "Include/Surface.glsl"
