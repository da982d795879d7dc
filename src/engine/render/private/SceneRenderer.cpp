/*
 * Draws the scene as a camera sees it, and the overlay. DrawCamera aims the shadows, gathers what
 * the grid finds nearby, then draws the shadow map, opaque meshes, sky and layers in that order.
 * Gathering puts opaque chunks into items, and other chunks and batch sources into layers, which
 * DrawLayers sorts and draws. These lists are members, cleared and filled again each time, so that
 * their memory is kept. Prepare belongs before the first frame: it draws with the scene's
 * materials once and gives the lists their room.
 */
#include "engine/render/private/SceneRenderer.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/private/GpuTexture.h"

namespace Brimo {

namespace {

template <class Work>
void AddTimeOf(double& seconds, const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

const Light* SunFor(const Camera& camera) {
    const Light* sun = nullptr;
    for (const Light* light : ActiveList<Light>::All()) {
        if ((light->cullingMask & camera.cullingMask) == 0) continue;
        // The light meant for the fewest layers wins, and of equals the one later in the list: a
        // sun for one layer beats a sun for all of them.
        if (!sun || std::popcount(light->cullingMask) <= std::popcount(sun->cullingMask)) sun = light;
    }
    return sun;
}

/// A pass without sun or haze, where glossy things mirror a neutral room.
PassUniforms PlainPass(const Mat4& viewProjection, Vec2 size) {
    // The members left out are zero. A zero hazePlane yields 0 for any box, so IsLostInHaze drops
    // none. Time wraps each hour, so that it stays small enough for a float to tell frames apart.
    return {.viewProjection = viewProjection,
            .toSun = {Dir::up, 0.0f},
            .sunColor = Colors::clear,
            .ambient = RenderSettings::ambientLight,
            .skyZenith = Color::Hex(0x9db8e0),
            .skyHorizon = Color::Hex(0xf0f4fa),
            .skyGround = Color::Hex(0x1c2436),
            .skyGlow = Colors::clear,
            .screen = {size, static_cast<float>(std::fmod(Time::UnscaledNow(), 3600.0)), 0.0f}};
}

PassUniforms CameraPass(const Camera& camera, const Light* sun, const Material* sky, Vec2 size) {
    PassUniforms pass = PlainPass(camera.Projection() * camera.WorldToView(), size);
    const Transform& eye = camera.GetTransform();
    pass.eye = Vec4(eye.GetPosition(), 1.0f);
    if (sun) {
        pass.toSun = Vec4(-sun->GetTransform().Forward(), sun->shadowStrength);
        pass.sunColor = sun->color * sun->intensity;
    }
    if (!sky) return pass;
    pass.skyZenith = sky->GetColor("_ZenithColor");
    pass.skyHorizon = sky->GetColor("_HorizonColor");
    pass.skyGround = sky->GetColor("_GroundColor");
    if (sun && sky->HasProperty("_SunColor")) pass.skyGlow = sky->GetColor("_SunColor");
    if (camera.usesAtmosphere) {
        // The plane is scaled so that a point yields 0 where the haze starts and 1 where it ends.
        // With a start of 50, an end of 250 and the eye at the origin looking along z, it is (0,
        // 0, 0.005, -0.25), and a depth of 150 yields 0.5. The lower bound keeps an equal start
        // and end from dividing by zero.
        const float start = Math::Dot(eye.Forward(), eye.GetPosition()) + RenderSettings::hazeStart;
        pass.hazePlane = Vec4(eye.Forward(), -start) /
                         std::max(RenderSettings::hazeEnd - RenderSettings::hazeStart, 0.01f);
    }
    return pass;
}

bool IsLostInHaze(const Bounds& box, const Vec4& plane) {
    const Vec3 normal(plane);
    // Takes the corner of the box with the least haze, so a box goes only when all of it lies past
    // the end of the haze.
    return Math::Dot(normal, box.Center()) - Math::Dot(glm::abs(normal), box.Size() * 0.5f) + plane.w > 1.0f;
}

/// Unless one of its materials keeps its colour in the haze.
bool IsLostInHaze(const MeshRenderer& renderer, const Bounds& bounds, const Vec4& plane) {
    const auto takesHaze = [](const std::shared_ptr<Material>& material) {
        return !material || GpuMaterial::Of(*material).TakesHaze();
    };
    return IsLostInHaze(bounds, plane) && std::ranges::all_of(renderer.sharedMaterials, takesHaze);
}

/// Rows crowd at the horizon, where the gradient changes fastest.
Mesh MakeSkyDome() {
    constexpr int columns = 32;
    constexpr int rows = 24;
    Mesh dome;
    std::vector<int>& triangles = dome.subMeshes.emplace_back();
    for (int row = 0; row <= rows; ++row) {
        const float t = 2.0f * row / rows - 1.0f;
        // A t of 0.5 gives a latitude of 0.1625 instead of 0.25; the ends stay at -0.5 and 0.5,
        // the poles.
        const float latitude = 0.5f * t * (0.3f + 0.7f * std::abs(t));
        for (int column = 0; column <= columns; ++column) {
            const float u = static_cast<float>(column) / columns;
            const int corner = dome.VertexCount();
            // The last column repeats the places of the first but has a u of 1, so that a texture
            // does not run backwards across the seam.
            dome.vertices.push_back(
                Math::Euler(-180.0f * latitude, 360.0f * (column % columns) / columns, 0.0f) * Dir::forward);
            dome.uv.emplace_back(u, latitude + 0.5f);
            if (row == rows || column == columns) continue;
            const int above = corner + columns + 1;
            triangles.insert(triangles.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
        }
    }
    return dome;
}

}  // namespace

SceneRenderer::SceneRenderer() : skyDome(MakeSkyDome()) {}

void SceneRenderer::BindTarget(const RenderTexture* target) {
    if (target) return GpuTexture::BeginDrawing(*target);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneRenderer::DrawCamera(const Camera& camera, const RenderTexture* target) {
    const Light* sun = SunFor(camera);
    const Material* sky = camera.clearFlags == ClearFlags::Skybox ? RenderSettings::skybox.get() : nullptr;
    PassUniforms pass = CameraPass(camera, sun, sky, camera.PixelSize());

    shadows.Aim(camera, sun);
    AddTimeOf(pipeline.stats.gatherSeconds, [&] { Gather(camera, pass); });
    // Draws with the pipeline too, so the camera's target and pass are set only after it.
    shadows.Draw(pipeline);
    pass.worldToShadow = shadows.WorldToMap();
    pass.screen.w = shadows.TexelSize();

    BindTarget(target);
    pipeline.SetPass(pass);
    // With a sky the colour is left alone, as the dome fills it in after the meshes. The
    // comparison relies on the order of the ClearFlags.
    const bool fills = !sky && camera.clearFlags <= ClearFlags::SolidColor;
    const Color background =
        camera.targetTexture ? camera.backgroundColor : camera.backgroundColor.WithAlpha(1.0f);
    pipeline.Clear(fills ? std::optional(background) : std::nullopt,
                   camera.clearFlags != ClearFlags::Nothing);
    pipeline.DrawOpaque(items);
    // After the meshes, so that the depth test can reject the sky behind them, and before the
    // layers, which go over it.
    if (sky) DrawSky(*sky);
    DrawLayers(&camera);
}

void SceneRenderer::DrawOverlay(const RenderTexture* target) {
    constexpr float depth = 10000.0f;
    const Vec2 size = Screen::Size();
    layers.clear();
    AddTimeOf(pipeline.stats.gatherSeconds, [&] { GatherSources(nullptr); });
    BindTarget(target);
    // One unit is one pixel, with the origin at the lower left. Nothing is cleared, so the overlay
    // goes over what is already there.
    pipeline.SetPass(PlainPass(glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -depth, depth), size));
    DrawLayers(nullptr);
}

void SceneRenderer::Gather(const Camera& camera, const PassUniforms& pass) {
    const Frustum& frustum = camera.GetFrustum();
    seen.clear();
    distinctMaterials.clear();
    items.clear();
    layers.clear();
    near.clear();
    // Things out of view may still cast shadows into it, so the search covers the shadows' region
    // as well, and Offer comes before the test against the frustum.
    Bounds region = camera.ViewBounds();
    region.Include(shadows.RegionBounds());
    grid.Find(region, near);
    for (const MeshRenderer* renderer : near) {
        if (!renderer->GetGameObject().IsInLayers(camera.cullingMask)) continue;
        const Bounds bounds = renderer->GetBounds();
        shadows.Offer(*renderer, bounds);
        if (!renderer->shadowsOnly && frustum.Touches(bounds) &&
            !IsLostInHaze(*renderer, bounds, pass.hazePlane))
            seen.push_back(renderer);
    }
    // A second loop, because GatherMesh asks where shadows fall, and by now the casters nearby
    // have been offered.
    for (const MeshRenderer* renderer : seen) GatherMesh(*renderer, frustum, pass);
    GatherSources(&camera);
}

void SceneRenderer::GatherMesh(const MeshRenderer& renderer, const Frustum& frustum,
                               const PassUniforms& pass) {
    const Mesh& mesh = *renderer.GetMesh();
    const Mat4& pose = renderer.GetTransform().LocalToWorld();
    const Bounds bounds = renderer.GetBounds();
    const std::vector<int>* batched = staticBatch.SubMeshesOf(renderer);
    const bool mayBeShadowed = renderer.receiveShadows && shadows.FallsOn(bounds);

    for (std::size_t slot = 0; slot < std::min(mesh.subMeshes.size(), renderer.sharedMaterials.size());
         ++slot) {
        if (!renderer.sharedMaterials[slot]) continue;
        // Items share a call only if their material pointers are equal, so materials with the same
        // values are brought down to one.
        const Material* material = &FirstAlike(*renderer.sharedMaterials[slot]);
        const GpuMaterial& look = GpuMaterial::Of(*material);
        DrawItem item{.material = material, .isShadowed = mayBeShadowed && look.TakesShadows()};
        const std::size_t firstItem = items.size();
        if (batched && slot < batched->size()) {
            // The batch is already in world space, so the item has no pose and can merge with
            // those of other renderers.
            item.mesh = &GpuMesh::Of(staticBatch.GetMesh());
            GatherChunks(item, (*batched)[slot], frustum, pass);
        } else {
            item.mesh = &GpuMesh::Of(mesh);
            item.pose = &pose;
            // A scale of (-1, 1, 1) turns the winding round, (-1, -1, 1) does not; the sign of the
            // determinant tells.
            item.isMirrored = glm::determinant(glm::mat3(pose)) < 0.0f;
            GatherChunks(item, slot, frustum, pass);
        }
        if (look.IsOpaque()) continue;

        // Measured to the middle of the whole renderer, so that its chunks tie and keep the order
        // they came in.
        const float distance = Math::Distance(bounds.Center(), Vec3(pass.eye));
        for (std::size_t i = firstItem; i < items.size(); ++i)
            layers.push_back(
                {renderer.sortingOrder, material->queueOffset, distance, layers.size(), items[i]});
        items.resize(firstItem);
    }
}

void SceneRenderer::GatherChunks(const DrawItem& whole, std::size_t subMesh, const Frustum& frustum,
                                 const PassUniforms& pass) {
    if (subMesh >= whole.mesh->SubMeshes().size()) return;
    const Vec3 eye(pass.eye);
    const bool takesHaze = GpuMaterial::Of(*whole.material).TakesHaze();
    const std::size_t firstItem = items.size();
    for (const GpuMesh::Chunk& chunk : whole.mesh->SubMeshes()[subMesh]) {
        const Bounds box = whole.pose ? chunk.bounds.Transformed(*whole.pose) : chunk.bounds;
        if (!frustum.Touches(box) || (takesHaze && IsLostInHaze(box, pass.hazePlane))) continue;
        DrawItem item = whole;
        item.range = chunk.range;
        item.isShadowed = whole.isShadowed && shadows.FallsOn(box);
        // Distance to the nearest point of the box, 0 from inside it.
        item.distance = Math::Distance(glm::clamp(eye, box.min, box.max), eye);
        // With chunks at 0, 300 and 900 in sight, 300 indices each, this leaves ranges of 600 from
        // 0 and 300 from 900. Only items of this call may grow, since GatherMesh takes all from
        // its firstItem on as the slot's own.
        if (items.size() == firstItem || !items.back().Absorb(item)) items.push_back(item);
    }
}

// Things that can fade, blink or be clipped have materials of their own, which mostly hold the same values.
const Material& SceneRenderer::FirstAlike(const Material& material) {
    if (std::ranges::count(distinctMaterials, &material) > 0) return material;
    for (const Material* other : distinctMaterials) {
        if (LookAlike(material, *other)) return *other;
    }
    return *distinctMaterials.emplace_back(&material);
}

void SceneRenderer::GatherSources(const Camera* camera) {
    for (BatchSource* source : ActiveList<BatchSource>::All()) {
        const auto place = source->PlaceFor(camera);
        if (!place) continue;
        const float distance =
            camera ? Math::Distance(place->position, camera->GetTransform().GetPosition()) : 0.0f;
        // A distance that is not a number would break the ordering that the sort needs. Without a
        // camera the distances are all 0, so sorting order and arrival decide.
        layers.push_back({place->sortingOrder,
                          0,
                          std::isnan(distance) ? 0.0f : distance,
                          layers.size(),
                          {},
                          source,
                          camera && place->isHiddenByMeshes});
    }
}

void SceneRenderer::DrawLayers(const Camera* camera) {
    // Arrival differs for each layer, so equals have a settled order although the sort is not
    // stable and would be free to swap them.
    std::ranges::sort(layers, {}, [](const Layer& layer) {
        return std::tuple(layer.sortingOrder, layer.queueOffset, -layer.distance, layer.arrival);
    });
    items.clear();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        const Layer* next = i + 1 < layers.size() ? &layers[i + 1] : nullptr;
        if (layer.source) {
            AddTimeOf(pipeline.stats.gatherSeconds,
                      [&] { Log::Guarded([&] { layer.source->AddBatches(camera, batches); }); });
            // Batches pile up while sources with the same depth test follow one another; a mesh in
            // between has to be drawn in its place. So source, source, mesh, mesh, source makes a
            // flush, a list of two items and another flush.
            if (!next || !next->source || next->testsDepth != layer.testsDepth)
                pipeline.Flush(batches, layer.testsDepth);
            continue;
        }
        items.push_back(layer.item);
        if (next && !next->source) continue;
        pipeline.DrawInOrder(items);
        items.clear();
    }
}

void SceneRenderer::DrawSky(const Material& sky) {
    const DrawItem dome{&GpuMesh::Of(skyDome), {0, skyDome.TriangleCount() * 3}, &sky};
    pipeline.DrawInOrder({&dome, 1});
}

// A software rasteriser compiles a program anew for each kind of texture and blending, and only when it is
// drawn with. So each material really is drawn, as a triangle without area; of copies that look alike only
// the one that frames draw, since the rasteriser keeps what every call of the scene needs until it is done.
void SceneRenderer::Prepare(const RenderTexture* target) {
    // With a matrix of zeros the corners all fall on one point, so no pixel is filled.
    static const Mat4 flattened(0.0f);
    staticBatch.Rebuild();
    std::size_t chunks = GpuMesh::Of(staticBatch.GetMesh()).ChunkCount();
    std::size_t materials = 0;
    items.clear();
    distinctMaterials.clear();
    const auto warm = [&](const Material& material, bool isShadowed) {
        // A frame may draw this copy in place of the one drawn here, and then finds its bindings made.
        GpuMaterial::Of(material).Apply(isShadowed);
        const DrawItem item{
            &GpuMesh::Of(skyDome), {0, 3}, &FirstAlike(material), isShadowed, false, &flattened};
        const auto isSame = [&](const DrawItem& other) {
            return other.material == item.material && other.isShadowed == isShadowed;
        };
        if (std::ranges::none_of(items, isSame)) items.push_back(item);
    };
    const std::vector<Ref<Renderer>> renderers = Scene::FindComponents<Renderer>(true);
    for (const Ref<Renderer>& renderer : renderers) {
        const Ref<MeshRenderer> meshRenderer = renderer.As<MeshRenderer>();
        if (meshRenderer && meshRenderer->GetMesh())
            chunks += GpuMesh::Of(*meshRenderer->GetMesh()).ChunkCount();
        for (const auto& material : renderer->sharedMaterials) {
            if (!material) continue;
            ++materials;
            if (!meshRenderer) {
                batches.Use(material.get());
                batches.AddQuad({}, {}, {}, {});
                continue;
            }
            warm(*material, false);
            // Both ways are drawn, as an item may move in and out of shadow from frame to frame.
            if (renderer->receiveShadows && GpuMaterial::Of(*material).TakesShadows()) warm(*material, true);
        }
    }
    distinctMaterials.clear();
    BindTarget(target);
    pipeline.SetPass(PlainPass(Mat4(1.0f), Screen::Size()));
    pipeline.DrawOpaque(items);
    pipeline.Flush(batches, true);
    Reserve(renderers.size(), materials, chunks);
    // Files the scene now rather than in its first frame.
    grid.Find({}, near);
}

// A chunk gives at most one item, and a layer is either such an item or a source, hence the sum.
// Chunks of a mesh count once for each renderer that shows it.
void SceneRenderer::Reserve(std::size_t renderers, std::size_t materials, std::size_t chunks) {
    near.reserve(renderers);
    seen.reserve(renderers);
    distinctMaterials.reserve(materials);
    items.reserve(chunks);
    layers.reserve(chunks + renderers);
    shadows.Reserve(renderers, chunks);
    pipeline.Reserve(chunks);
}

}  // namespace Brimo
