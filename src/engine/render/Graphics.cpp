/*
 * Draws all enabled cameras and the overlay into the window or a back buffer, and reads pictures
 * back from there. DrawFrame and Capture both go through DrawInto, which does any preparation that
 * is due, sorts the cameras, draws them and stores the statistics. The renderer, back buffer and
 * camera list live in one device, made on first use once there is a context. Functions that need
 * no drawing check for an open context first, so that they do not cause one to be opened.
 */
#include "engine/render/Graphics.h"

#include "engine/core/StaticReset.h"
#include "engine/platform/Files.h"
#include "engine/platform/Heap.h"
#include "engine/platform/Screen.h"
#include "engine/render/private/GpuTexture.h"
#include "engine/render/private/SceneRenderer.h"

namespace Brimo::Graphics {

namespace {

constexpr int smoothSamples = 4;

/// What belongs to the context, and so outlives an engine.
struct Device {
    SceneRenderer renderer;
    std::optional<RenderTexture> backBuffer;
    std::vector<const Camera*> cameras;
};

constinit Stats lastFrame;
constinit bool isPreparationDue = false;
// Only these two start anew; the device is left as it is.
const StaticReset reset(lastFrame, isPreparationDue);

Device& GetDevice() {
    GlContext::Require();
    static Device device;
    return device;
}

// The reference holds until a call with another size or sample count, which replaces the buffer.
// With a software rasteriser, switching between the two kinds of edges does so each time.
const RenderTexture& BackBuffer(Device& device, Edges edges) {
    const int samples = edges == Edges::Smooth || !GlContext::IsSoftware() ? smoothSamples : 1;
    auto& buffer = device.backBuffer;
    if (!buffer || buffer->Size() != Screen::Size() || buffer->antiAliasing != samples)
        buffer.emplace(Screen::Width(), Screen::Height()).antiAliasing = samples;
    return *buffer;
}

/// Enabled cameras in the order of drawing.
const std::vector<const Camera*>& SortCameras(Device& device) {
    // False sorts before true, so cameras with a target texture come first and screen cameras can
    // show what they drew in this same frame. A texture camera of depth 5 is thus drawn before a
    // screen camera of depth -1.
    const auto order = [](const Camera* camera) { return std::pair(!camera->targetTexture, camera->depth); };
    auto& cameras = device.cameras;
    cameras.clear();
    // Inserting at the upper bound keeps cameras of equal depth in the order of the active list.
    for (const Camera* camera : ActiveList<Camera>::All())
        cameras.insert(std::ranges::upper_bound(cameras, order(camera), {}, order), camera);
    return cameras;
}

void DrawInto(Device& device, const RenderTexture* screen) {
    SceneRenderer& renderer = device.renderer;
    // Counted from before the preparation, so that shaders compiled there show up in this frame's
    // statistics. The draw statistics are cleared after it and leave it out.
    const int compiledBefore = Shader::CompiledCount();
    if (std::exchange(isPreparationDue, false)) {
        renderer.Prepare(screen);
        // The scene is loaded, and what its loading freed can go back to the system.
        Heap::GiveBackFreePages();
    }
    renderer.pipeline.stats = {};

    // Screen cameras before the last one that fills the picture would be painted over.
    const auto& cameras = SortCameras(device);
    // Searches from the back for the last camera that fills the screen. With screen cameras at
    // depths 0, 1 and 2, of which 0 and 1 fill it, drawing starts at 1. The test relies on the
    // order of the ClearFlags values.
    const auto base = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) {
        return !camera->targetTexture && camera->clearFlags <= ClearFlags::SolidColor;
    });
    // No camera fills the picture, so it is cleared to black here and every screen camera is
    // drawn.
    bool isShowing = base == cameras.rend();
    if (isShowing) {
        SceneRenderer::BindTarget(screen);
        renderer.pipeline.Clear(Colors::black, true);
    }
    for (const Camera* camera : cameras) {
        // The order of the two tests matters: without a base, isShowing is already true and the
        // end iterator is not dereferenced.
        isShowing = isShowing || camera == *base;
        if (camera->targetTexture) {
            Render(*camera);
        } else if (isShowing) {
            renderer.DrawCamera(*camera, screen);
        }
    }
    renderer.DrawOverlay(screen);
    if (screen) GpuTexture::EndDrawing(*screen);

    lastFrame = renderer.pipeline.stats;
    lastFrame.shadersCompiled = Shader::CompiledCount() - compiledBefore;
}

}  // namespace

void DrawFrame() {
    Device& device = GetDevice();
    // Without multisampling, the window can be drawn into directly.
    if (GlContext::IsVisible() && GlContext::IsSoftware()) return DrawInto(device, nullptr);
    DrawInto(device, &BackBuffer(device, Edges::AsPlayed));
    if (!GlContext::IsVisible()) return;
    const int width = Screen::Width();
    const int height = Screen::Height();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Only the draw side was bound above; the read side is whatever DrawInto left bound, so
    // nothing may rebind it in between. Both rectangles have the same size, so pixels are copied
    // one to one.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Finish() {
    if (GlContext::IsOpen()) glFinish();
}

const Stats& LastFrame() {
    return lastFrame;
}

void PrepareScene() {
    isPreparationDue = true;
}

const Mesh* StaticBatchOf(const MeshRenderer& renderer) {
    // Must come before GetDevice, which would require a context just to answer a question.
    if (!GlContext::IsOpen()) return nullptr;
    const StaticBatch& batch = GetDevice().renderer.GetStaticBatch();
    return batch.SubMeshesOf(renderer) ? &batch.GetMesh() : nullptr;
}

Texture Capture(Edges edges) {
    Device& device = GetDevice();
    const RenderTexture& buffer = BackBuffer(device, edges);
    // This is a full frame: it also carries out a preparation that is due and replaces the
    // statistics of LastFrame.
    DrawInto(device, &buffer);
    return ReadPixels(buffer);
}

bool SaveScreenshot(const std::filesystem::path& file, Edges edges) {
    const bool isWritten = Files::Write(file, Capture(edges).EncodePng(), Files::Access::Everyone);
    if (!isWritten) Log::Error("Cannot write the screenshot {}: {}", file.string(), Files::LastError());
    return isWritten;
}

void Render(const Camera& camera) {
    if (!camera.targetTexture) throw std::logic_error("the camera has no target texture");
    GetDevice().renderer.DrawCamera(camera, camera.targetTexture.get());
    GpuTexture::EndDrawing(*camera.targetTexture);
}

Texture ReadPixels(const RenderTexture& target) {
    GlContext::Require();
    // After Capture this is the second call in a row for the same target, so ending twice has to
    // stay harmless.
    GpuTexture::EndDrawing(target);
    Texture picture(target.Width(), target.Height());
    std::vector<std::uint8_t> bytes(picture.Bytes().size());
    // Four bytes a pixel make every row a multiple of four, which suits OpenGL's default pack
    // alignment at any width. The bottom row comes first and is passed on unflipped.
    glReadPixels(0, 0, target.Width(), target.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    picture.SetRegion(0, 0, target.Width(), target.Height(), bytes);
    return picture;
}

}  // namespace Brimo::Graphics
