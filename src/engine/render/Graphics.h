#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/Texture.h"

namespace Brimo {

class Camera;
class Mesh;
class MeshRenderer;

/// Draws the scene. The game runs the same without it: nothing is drawn unless a `Window` is open, or a
/// picture is asked for, which opens a hidden one. All of these throw `std::runtime_error` when no
/// OpenGL ES 3 is to be had.
namespace Graphics {

/// What the latest frame took.
struct Stats {
    int drawCalls = 0;
    int triangles = 0;
    int shadersCompiled = 0;
    double gatherSeconds = 0.0;  ///< Culling and batching, as against the calls to OpenGL.
};

/// A GPU always smooths edges; a software rasteriser only when asked to.
enum class Edges { AsPlayed, Smooth };

/// Draws all cameras and then the overlay, at the size of `Screen`.
void DrawFrame();
/// Waits until all that was drawn is finished: for measuring.
void Finish();
const Stats& LastFrame();
/// Has the next frame that is drawn upload and compile all that the scene holds, in view or not, so that
/// none of it causes a hitch later, and join what stands still into few draw calls. Call it after loading;
/// it costs nothing when no frames are drawn.
void PrepareScene();
/// The joined mesh that a renderer is drawn from; null when it is drawn from its own, or nothing was drawn
/// yet.
const Mesh* StaticBatchOf(const MeshRenderer& renderer);

/// Draws the scene as it stands, between frames or inside one, and gives the picture.
Texture Capture(Edges edges = Edges::AsPlayed);
/// The same, as a PNG file. False, with an error logged, when it cannot be written.
bool SaveScreenshot(const std::filesystem::path& file, Edges edges = Edges::AsPlayed);

/// Draws one camera now, enabled or not, into its target texture.
void Render(const Camera& camera);
Texture ReadPixels(const RenderTexture& target);

}  // namespace Graphics
}  // namespace Brimo
