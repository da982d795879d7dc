#include "engine/physics/private/Shape.h"

#include <LinearMath/btAabbUtil2.h>

#include <atomic>
#include <mutex>
#include <numeric>

#include "engine/physics/private/Surface.h"

namespace Brimo {
namespace {

constexpr float leastExtent = 1e-4f;
/// A contact on an edge whose normal is this near a face's (half a degree) is taken as on that face.
constexpr float faceCosine = 0.99996f;

/// 0, 1, 2 and on, at least `count` of them: each corner is its own in a shape's triangles. Shapes share the
/// longest that any of them needs, rather than hold one each. Shapes are built on several threads at once.
std::shared_ptr<const std::vector<int>> Counting(std::size_t count) {
    static std::mutex guard;
    static std::weak_ptr<const std::vector<int>> shared;
    const std::scoped_lock lock(guard);
    std::shared_ptr<const std::vector<int>> numbers = shared.lock();
    if (numbers && numbers->size() >= count) return numbers;
    auto longer = std::make_shared<std::vector<int>>(count);
    std::iota(longer->begin(), longer->end(), 0);
    shared = longer;
    return longer;
}

float Largest(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

void SnapToFace(NearPoint& near, Vec3 faceNormal) {
    const float alignment = Math::Dot(near.normal, faceNormal);
    near.isOnFace = std::abs(alignment) > faceCosine;
    if (near.isOnFace) near.normal = faceNormal * Math::Sign(alignment);
}

/// On the ball of `ballRadius` round `core`.
NearPoint NearestOnBall(Vec3 core, float ballRadius, Vec3 center, float radius) {
    const float apart = Math::Distance(center, core);
    const Vec3 normal = apart > leastExtent ? (center - core) / apart : Dir::up;
    return {core + normal * ballRadius, normal, apart - ballRadius - radius, false};
}

NearPoint NearestOnBox(Vec3 half, Vec3 center, float radius) {
    const Vec3 outside = glm::abs(center) - half;
    const int axis = outside.x == Largest(outside) ? 0 : (outside.y == Largest(outside) ? 1 : 2);
    Vec3 faceNormal;
    faceNormal[axis] = Math::Sign(center[axis]);
    if (outside[axis] <= leastExtent)
        return {center - faceNormal * outside[axis], faceNormal, outside[axis] - radius, true};
    NearPoint near = NearestOnBall(glm::clamp(center, -half, half), 0.0f, center, radius);
    SnapToFace(near, faceNormal);
    return near;
}

/// Sets `nearest` to the point of an edge nearest to `point`, and gives their distance squared.
float NearestOnEdge(const MeshTriangle& triangle, int edge, const btVector3& point, btVector3& nearest) {
    const btVector3 &from = triangle.corners[edge], &along = triangle.edges[edge];
    btVector3 offset = point - from;
    float share = along.dot(offset);
    if (share <= 0.0f) {
        share = 0.0f;
    } else if (share < triangle.edgeLength2[edge]) {
        share /= triangle.edgeLength2[edge];
        offset -= share * along;
    } else {
        share = 1.0f;
        offset -= along;
    }
    nearest = from + share * along;
    return offset.dot(offset);
}

class NearestOnTriangles : public btTriangleCallback {
public:
    NearestOnTriangles(Vec3 center, float radius, float reach, std::vector<NearPoint>& points)
        : center(ToBullet(center)), radius(radius), reach(reach), points(points) {}

    void Search(const btConcaveShape& mesh) {
        const btVector3 extent = ToBullet(Vec3(radius + reach));
        mesh.processAllTriangles(this, center - extent, center + extent);
    }

    /// Gives the same points as `Search`, in the same order, from the triangles round the sphere.
    void Search(const btQuantizedBvh& tree, std::span<const Vec3> corners, std::uint64_t build,
                NearbyTriangles& nearby) {
        // Rounding may let a triangle this far out of the box pass the tests below.
        const btVector3 extent = ToBullet(Vec3(radius + reach + roundingSlack));
        const btVector3 low = center - extent, high = center + extent;
        if (nearby.build != build || !Contains(nearby, low, high))
            Fill(tree, corners, build, low, high, nearby);
        for (const MeshTriangle& triangle : nearby.triangles) {
            if (TestAabbAgainstAabb2(low, high, triangle.low, triangle.high)) Consider(triangle);
        }
    }

private:
    /// In units. A sphere that moves slowly keeps its triangles for about this far.
    static constexpr float nearbyMargin = 0.2f;
    static constexpr float roundingSlack = 0.001f;

    static bool Contains(const NearbyTriangles& nearby, const btVector3& low, const btVector3& high) {
        for (int axis = 0; axis < 3; ++axis) {
            if (low[axis] < nearby.low[axis] || high[axis] > nearby.high[axis]) return false;
        }
        return true;
    }

    /// The tree gives its triangles in the order of its leaves, whatever the box, so those in a smaller box
    /// keep their order among these, and those found again come in the order in which they were found before.
    /// `corners` are those of the mesh that the tree was built over, three for each triangle, as the mesh's
    /// shape would read them.
    static void Fill(const btQuantizedBvh& tree, std::span<const Vec3> corners, std::uint64_t build,
                     const btVector3& low, const btVector3& high, NearbyTriangles& nearby) {
        struct Collector : btNodeOverlapCallback {
            Collector(std::span<const Vec3> corners, NearbyTriangles& nearby,
                      std::vector<MeshTriangle>& earlier)
                : corners(corners), nearby(nearby), earlier(earlier), next(earlier.begin()) {}
            void processNode(int, int index) override {
                const auto found = std::find_if(next, earlier.end(), [&](const MeshTriangle& triangle) {
                    return triangle.index == index;
                });
                if (found == earlier.end()) return Measure(index);
                nearby.triangles.push_back(*found);
                next = found + 1;
            }
            void Measure(int index) {
                const auto first = static_cast<std::size_t>(index) * 3;
                const btVector3 triangle[3]{ToBullet(corners[first]), ToBullet(corners[first + 1]),
                                            ToBullet(corners[first + 2])};
                MeshTriangle& measured = nearby.triangles.emplace_back();
                measured.Measure(triangle);
                measured.index = index;
            }
            std::span<const Vec3> corners;
            NearbyTriangles& nearby;
            std::vector<MeshTriangle>& earlier;
            std::vector<MeshTriangle>::iterator next;
        };
        // One list serves every sphere, so that none holds more triangles than it has found. Spheres are only
        // searched for in steps, one at a time.
        static std::vector<MeshTriangle> earlier;
        earlier.clear();
        if (nearby.build == build)
            earlier.insert(earlier.end(), nearby.triangles.begin(), nearby.triangles.end());
        const btVector3 margin = ToBullet(Vec3(nearbyMargin));
        nearby.build = build;
        nearby.low = low - margin;
        nearby.high = high + margin;
        nearby.triangles.clear();
        Collector collector(corners, nearby, earlier);
        tree.reportAabbOverlappingNodex(&collector, nearby.low, nearby.high);
    }

    /// A quick test that turns down most of the long, thin triangles whose boxes the sphere is in.
    bool IsOutOfReach(const MeshTriangle& triangle) const {
        constexpr float roundingMargin = 0.01f;
        const float farthest = radius + reach + roundingMargin;
        const float height = triangle.normal.dot(center - triangle.corners[0]);
        // The squared radius of the circle that the reach cuts from the triangle's plane, times `normal`
        // squared.
        const float circle = farthest * farthest * triangle.normalLength2 - height * height;
        if (circle < 0.0f) return true;
        for (int i = 0; i < 3; ++i) {
            const float outside = triangle.outwards[i].dot(center - triangle.corners[i]);
            if (outside > 0.0f && outside * outside > circle * triangle.edgeLength2[i]) return true;
        }
        return false;
    }

    /// Whether the centre is over the face: on one side of all three edges, or on the other side of them all.
    /// `flip` tells which way the face's normal was turned.
    bool IsOverFace(const MeshTriangle& triangle, float flip) const {
        float sides[3];
        for (int i = 0; i < 3; ++i) sides[i] = flip * triangle.inwards[i].dot(center - triangle.corners[i]);
        return (sides[0] > 0.0f && sides[1] > 0.0f && sides[2] > 0.0f) ||
               (sides[0] <= 0.0f && sides[1] <= 0.0f && sides[2] <= 0.0f);
    }

    /// The foot of the centre on the face, if it is over the face and near enough to its plane, or else the
    /// nearest point of an edge within reach. `normal` is the face's, turned towards the centre.
    std::optional<btVector3> Nearest(const MeshTriangle& triangle, btVector3& normal) const {
        const float farthest = radius + reach;
        if (!triangle.HasFace()) return {};
        normal = triangle.face;
        float height = (center - triangle.corners[0]).dot(normal);
        float flip = 1.0f;
        if (height < 0.0f) {
            height = -height;
            normal = -normal;
            flip = -1.0f;
        }
        if (height >= farthest) return {};
        if (IsOverFace(triangle, flip)) return center - normal * height;
        std::optional<btVector3> nearest;
        float least = farthest * farthest;
        for (int i = 0; i < 3; ++i) {
            btVector3 onEdge;
            const float distance2 = NearestOnEdge(triangle, i, center, onEdge);
            if (distance2 < least) {
                least = distance2;
                nearest = onEdge;
            }
        }
        return nearest;
    }

    void Consider(const MeshTriangle& triangle) {
        if (IsOutOfReach(triangle)) return;
        btVector3 faceNormal;
        const std::optional<btVector3> nearest = Nearest(triangle, faceNormal);
        if (!nearest) return;
        const btVector3 outward = center - *nearest;
        const float distance2 = outward.length2();
        const float farthest = radius + reach;
        if (!(distance2 < farthest * farthest)) return;
        NearPoint near{FromBullet(*nearest), FromBullet(faceNormal), -radius, false};
        if (distance2 > SIMD_EPSILON) {
            near.normal = FromBullet(outward.normalized());
            near.distance = std::sqrt(distance2) - radius;
        }
        SnapToFace(near, FromBullet(faceNormal));
        points.push_back(near);
    }

    void processTriangle(btVector3* corners, int, int) override {
        MeshTriangle triangle;
        triangle.Measure(corners);
        Consider(triangle);
    }

    btVector3 center;
    float radius;
    float reach;
    std::vector<NearPoint>& points;
};

}  // namespace

void MeshTriangle::Measure(const btVector3* from) {
    std::copy_n(from, 3, corners.begin());
    low = high = corners[0];
    for (int i = 1; i < 3; ++i) {
        low.setMin(corners[i]);
        high.setMax(corners[i]);
    }
    normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    normalLength2 = normal.length2();
    face = HasFace() ? normal / std::sqrt(normalLength2) : btVector3(0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        edges[i] = corners[(i + 1) % 3] - corners[i];
        edgeLength2[i] = edges[i].length2();
        outwards[i] = edges[i].cross(normal);
        inwards[i] = edges[i].cross(face);
    }
}

void Shape::Build(const Collider& collider, const glm::mat3& linear) {
    static std::atomic<std::uint64_t> builds = 0;
    build = ++builds;
    storage.emplace<std::monostate>();
    geometry = nullptr;
    offset = {};
    if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) return BuildMesh(*mesh, linear);

    const Bounds local = collider.LocalBounds();
    const Vec3 scale = glm::abs(Vec3(linear[0].x, linear[1].y, linear[2].z));
    if (!(Largest(local.Size() * scale) > leastExtent)) return;
    offset.position = linear * local.Center();
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        geometry = &storage.emplace<btSphereShape>(sphere->Radius() * Largest(scale));
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        BuildCapsule(*capsule, scale);
    } else {
        geometry = &storage.emplace<btBoxShape>(ToBullet(glm::max(local.Size() * scale * 0.5f, leastExtent)));
    }
}

void Shape::BuildCapsule(const CapsuleCollider& capsule, Vec3 scale) {
    const int axis = Math::Clamp(static_cast<int>(capsule.Direction()), 0, 2);
    const float radius = capsule.Radius() * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    Vec3 along;
    along[axis] = 1.0f;
    offset.rotation = Math::FromToRotation(Dir::up, along);
    geometry = &storage.emplace<btCapsuleShape>(
        radius, std::max(capsule.Height() * scale[axis] - 2.0f * radius, 0.0f));
}

void Shape::BuildMesh(const MeshCollider& collider, const glm::mat3& linear) {
    const std::shared_ptr<CollisionTree>& baked = collider.BakedTree();
    if (baked && baked->Fits(collider.SharedMesh(), linear)) {
        Triangles& triangles = storage.emplace<Triangles>();
        triangles.linear = linear;
        triangles.baked = baked;
        btBvhTriangleMeshShape& tree = Mount(triangles, baked->corners);
        triangles.bvh.Restore(*baked, tree.getLocalAabbMin(), tree.getLocalAabbMax());
        tree.setOptimizedBvh(&triangles.bvh);
        geometry = &tree;
        return;
    }

    if (!collider.SharedMesh()) return;
    const std::vector<Triangle> surface = CollisionSurface(*collider.SharedMesh(), linear);
    if (surface.empty()) return;
    Triangles& triangles = storage.emplace<Triangles>();
    triangles.linear = linear;
    for (const Triangle& t : surface) triangles.corners.insert(triangles.corners.end(), t.begin(), t.end());
    btBvhTriangleMeshShape& tree = Mount(triangles, triangles.corners);
    triangles.bvh.Build(triangles.mesh, tree.getLocalAabbMin(), tree.getLocalAabbMax());
    tree.setOptimizedBvh(&triangles.bvh);
    geometry = &tree;
}

btBvhTriangleMeshShape& Shape::Mount(Triangles& triangles, std::span<const Vec3> corners) {
    triangles.indices = Counting(corners.size());
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(corners.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(triangles.indices->data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(corners.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(corners.data());
    part.m_vertexStride = sizeof(Vec3);
    triangles.mesh.addIndexedMesh(part);
    // Bullet would search the triangles six times for their box.
    Vec3 low = corners.front(), high = corners.front();
    for (const Vec3& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    triangles.mesh.setPremadeAabb(ToBullet(low), ToBullet(high));
    return triangles.tree.emplace(&triangles.mesh, true, false);
}

bool Shape::IsFromBakedTree() const {
    const auto* triangles = std::get_if<Triangles>(&storage);
    return triangles && triangles->baked;
}

void Shape::CopyTo(CollisionTree& stored) const {
    const Triangles& triangles = std::get<Triangles>(storage);
    for (int column = 0; column < 3; ++column) stored.linear[column] = triangles.linear[column];
    stored.corners = triangles.baked ? triangles.baked->corners : triangles.corners;
    triangles.bvh.CopyTo(stored);
}

Bounds Shape::BoundsAt(const RigidPose& pose) const {
    btVector3 min, max;
    geometry->getAabb(ToBullet(pose), min, max);
    return {FromBullet(min), FromBullet(max)};
}

void Shape::FindNearPoints(const RigidPose& pose, Vec3 center, float radius, float reach,
                           std::vector<NearPoint>& points, NearbyTriangles* nearby) const {
    const std::size_t first = points.size();
    const Vec3 local = pose.ToLocal(center);
    const auto consider = [&](const NearPoint& near) {
        if (near.distance < reach) points.push_back(near);
    };
    if (const auto* triangles = std::get_if<Triangles>(&storage)) {
        NearestOnTriangles search(local, radius, reach, points);
        if (nearby) {
            search.Search(triangles->bvh, triangles->baked ? triangles->baked->corners : triangles->corners,
                          build, *nearby);
        } else {
            search.Search(*triangles->tree);
        }
    } else if (const auto* box = std::get_if<btBoxShape>(&storage)) {
        consider(NearestOnBox(FromBullet(box->getHalfExtentsWithMargin()), local, radius));
    } else if (const auto* capsule = std::get_if<btCapsuleShape>(&storage)) {
        const float half = capsule->getHalfHeight();
        consider(
            NearestOnBall(Dir::up * Math::Clamp(local.y, -half, half), capsule->getRadius(), local, radius));
    } else {
        consider(NearestOnBall({}, SphereRadius(), local, radius));
    }
    for (NearPoint& near : std::span(points).subspan(first)) {
        near.point = pose.ToWorld(near.point);
        near.normal = pose.rotation * near.normal;
    }
}

std::optional<RaycastHit> Shape::Raycast(const RigidPose& pose, const Ray& ray, float maxDistance) const {
    // Only the stretch that passes the shape is cast, since the error grows with the length.
    const Bounds bounds = BoundsAt(pose);
    const float middle = Math::Dot(bounds.Center() - ray.origin, ray.direction);
    const float span = Math::Length(bounds.Size());
    const float from = std::max(middle - span, 0.0f), to = std::min(middle + span, maxDistance);
    if (from >= to) return {};

    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(ToBullet(ray.At(from)), ToBullet(ray.At(to)));
    btCollisionWorld::rayTestSingle(ToBullet(RigidPose{ray.At(from)}), ToBullet(RigidPose{ray.At(to)}),
                                    &object, geometry, ToBullet(pose), result);
    if (!result.hasHit()) return {};
    const float distance = Math::Lerp(from, to, result.m_closestHitFraction);
    return RaycastHit{{}, ray.At(distance), Math::Normalized(FromBullet(result.m_hitNormalWorld)), distance};
}

}  // namespace Brimo
