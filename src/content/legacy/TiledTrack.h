#pragma once

#include "content/kit/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "legacy/LayersOld.h"

namespace Brimo {

/// Lays the legacy level's track, stretch after stretch, from the root's origin along z.
class TiledTrack {
public:
    static constexpr const char* tileMaterial = "Materials/Legacy/Tile";
    static constexpr const char* paintMaterial = "Materials/Legacy/Paint";
    static constexpr Color cream = Color::Hex(0xfff3dc);
    static constexpr Color coral = Color::Hex(0xf2643f);
    static constexpr Color brass = Color::Hex(0xffc24a);
    static constexpr Color slate = Color::Hex(0x27506b);

    struct Stretch {
        int length;         ///< Tiles, each a unit square.
        float turn = 0.0f;  ///< Degrees to the right.
        float rise = 0.0f;
        int width = 4;
        bool hasRails = false;
        /// It ends on its steepest slope, not level.
        bool isRamp = false;
        Color light = cream;
        Color dark = coral;
        int layer = BrimoOld::LayersOld::Terrain;
        const char* tag = "";
    };

    explicit TiledTrack(GameObject& root) : root(root) {}

    void Lay(const Stretch& stretch);
    /// Goes on without laying anything.
    void Skip(Vec3 offset) { position += Math::Euler(0.0f, yaw, 0.0f) * offset; }
    /// An empty object, placed relative to the track's end and facing along it.
    GameObject& Place(std::string name, Vec3 offset = {}) const;
    /// Shows a mesh that is painted by its vertices.
    static MeshRenderer& Show(GameObject& object, const MeshBuilder& mesh);

private:
    /// A frame for each joint between two rows of tiles.
    std::vector<Mat4> Advance(const Stretch& stretch);
    void AddRails(const std::vector<Mat4>& joints, float halfWidth);

    GameObject& root;
    Vec3 position;
    float yaw = 0.0f;
    int rowsLaid = 0;
};

}  // namespace Brimo
