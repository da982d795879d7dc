#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace Brimo {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;  ///< Faces the ray's origin.
    float distance = 0.0f;
};

/// Whether a query finds trigger volumes as well as solid colliders.
enum class QueryTriggers { Ignore, Include };

/// The settings of the physical world, and questions about what is in it. Queries see bodies at their true
/// poses and every change made so far, and work in edit mode.
class Physics {
public:
    static constexpr float unlimited = 1e5f;
    /// Units a second squared, down, until something sets another.
    static constexpr float standardGravity = 9.81f;

    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);

    /// Whether colliders on two layers touch, or trigger, each other. At first all do.
    static bool LayersCollide(int layerA, int layerB);
    static void SetLayersCollide(int layerA, int layerB, bool collide);

    /// The nearest hit. The direction need not be of unit length; a ray does not hit a shape from inside.
    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = unlimited,
                                             LayerMask layers = allLayers,
                                             QueryTriggers triggers = QueryTriggers::Ignore);

    /// Whether any collider reaches into the sphere. Allocates nothing.
    static bool CheckSphere(Vec3 center, float radius, LayerMask layers = allLayers,
                            QueryTriggers triggers = QueryTriggers::Ignore);
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = allLayers,
                                                    QueryTriggers triggers = QueryTriggers::Ignore);
};

}  // namespace Brimo
