#include "engine/physics/private/Surface.h"

#include <optional>

#include "engine/render/Mesh.h"

namespace Brimo {
namespace {

/// The greatest change of slope left across a quad's diagonal.
constexpr float smoothSlope = 0.004f;
/// Two triangles that meet at a sharper angle (its cosine) are a fold that was meant.
constexpr float foldCosine = 0.8f;
constexpr int mostStrips = 48;

/// Corners in order round it.
using Quad = std::array<Vec3, 4>;

Vec3 AreaNormal(const Triangle& t) {
    return Math::Cross(t[1] - t[0], t[2] - t[0]);
}

/// The quad that two triangles make when they share its diagonal and nearly lie in one plane.
std::optional<Quad> JoinAsQuad(const Triangle& first, const Triangle& second) {
    const Vec3 normal = Math::Normalized(AreaNormal(first));
    if (Math::Dot(normal, Math::Normalized(AreaNormal(second))) < foldCosine) return {};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (first[i] != second[(j + 1) % 3] || first[(i + 1) % 3] != second[j]) continue;
            const Quad quad{first[i], second[(j + 2) % 3], second[j], first[(i + 2) % 3]};
            // Opposite sides of a stretch of track run the same way; those of a fan's blades do not.
            const auto runTogether = [&](int side) {
                return Math::Dot(Math::Normalized(quad[side + 1] - quad[side]),
                                 Math::Normalized(quad[side + 2] - quad[(side + 3) % 4])) > foldCosine;
            };
            if (runTogether(0) && runTogether(1)) return quad;
        }
    }
    return {};
}

void AppendStrips(Quad quad, std::vector<Triangle>& surface) {
    if (Math::Distance(quad[0], quad[1]) < Math::Distance(quad[1], quad[2]))
        std::ranges::rotate(quad, quad.begin() + 1);
    const Vec3 normal = Math::Normalized(Math::Cross(quad[2] - quad[0], quad[3] - quad[1]));
    const float twist = std::abs(Math::Dot(quad[0] - quad[1] + quad[2] - quad[3], normal));
    const float shortSide = (Math::Distance(quad[1], quad[2]) + Math::Distance(quad[0], quad[3])) * 0.5f;
    const int strips = Math::Clamp(Math::CeilToInt(twist / shortSide / smoothSlope), 1, mostStrips);

    Vec3 near = quad[0], far = quad[3];
    for (int i = 1; i <= strips; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(strips);
        const Vec3 nextNear = Math::Lerp(quad[0], quad[1], t), nextFar = Math::Lerp(quad[3], quad[2], t);
        surface.push_back({near, nextNear, nextFar});
        surface.push_back({near, nextFar, far});
        near = nextNear;
        far = nextFar;
    }
}

std::vector<Triangle> TrianglesWithArea(const Mesh& mesh, const glm::mat3& linear) {
    std::vector<Triangle> triangles;
    for (const auto& indices : mesh.subMeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return linear * mesh.vertices.at(indices[i + k]); };
            const Triangle triangle{corner(0), corner(1), corner(2)};
            if (Math::SqrLength(AreaNormal(triangle)) > 1e-12f) triangles.push_back(triangle);
        }
    }
    return triangles;
}

}  // namespace

std::vector<Triangle> CollisionSurface(const Mesh& mesh, const glm::mat3& linear) {
    const std::vector<Triangle> triangles = TrianglesWithArea(mesh, linear);
    std::vector<Triangle> surface;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const auto quad =
            i + 1 < triangles.size() ? JoinAsQuad(triangles[i], triangles[i + 1]) : std::nullopt;
        if (quad) {
            AppendStrips(*quad, surface);
            ++i;
        } else {
            surface.push_back(triangles[i]);
        }
    }
    return surface;
}

}  // namespace Brimo
