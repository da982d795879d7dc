#include "Include/Common.glsl"

void main() {
#ifdef VERTEX
    gl_Position = uViewProjection * WorldPosition();
#endif
}
