#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Shapes.h"
#include "engine/render/Color32.h"

namespace Brimo {

class Camera;
class Material;
class Texture;

/// A shader reads these as `aPosition`, `aColor`, `aUv` and `aExtra0` to `aExtra3`.
struct BatchVertex {
    Vec3 position;
    Color32 color;
    Vec2 uv;
    std::array<Vec4, 4> extra;
};

/// Triangles made anew for each frame, drawn in the order given. What they point at must outlast the frame.
class BatchList {
public:
    struct Batch {
        const Material* material = nullptr;  ///< Null: blended by alpha.
        const Texture* texture = nullptr;    ///< Replaces the material's "_MainTex".
        std::optional<Rect> clip;  ///< In the pixels of `Screen`, or of the camera's target texture.
        std::uint32_t firstIndex = 0;

        bool operator==(const Batch&) const = default;
    };

    std::vector<BatchVertex> vertices;
    std::vector<std::uint32_t> indices;  ///< Into `vertices`.
    std::vector<Batch> batches;          ///< Each runs up to the next one's first index.

    /// Sets how the indices added from now on are drawn. The same as before costs no draw call.
    void Use(const Material* material, const Texture* texture = nullptr,
             std::optional<Rect> clip = std::nullopt);
    /// The corners go round the quad.
    void AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d);
    void Clear();
};

/// Something that is drawn as batches: a canvas, a sprite, a line, particles. It is drawn while it is in
/// `ActiveList<BatchSource>`, and sorted with transparent meshes by order, then from far to near.
class BatchSource {
public:
    struct Placement {
        int sortingOrder = 0;
        Vec3 position;  ///< Where in the world its distance is measured.
        bool isHiddenByMeshes = true;
    };

    /// Unset when `camera` does not show it. Null stands for the overlay, which is drawn after all cameras
    /// and whose positions are the pixels of `Screen`; a camera's positions are in the world.
    virtual std::optional<Placement> PlaceFor(const Camera* camera) = 0;
    /// Adds to the list, which may hold others' triangles already.
    virtual void AddBatches(const Camera* camera, BatchList& list) = 0;

protected:
    ~BatchSource() = default;
};

}  // namespace Brimo
