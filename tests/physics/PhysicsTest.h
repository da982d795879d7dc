/*
 * Gives the physics tests their common parts: tracks made of separate meshes, boxes, balls that
 * already roll, and a log of contacts. LayTrack follows a Course, a function from distance to
 * pose, so a test shapes its track by passing another function. Bodies are put on existing
 * colliders by AddBody, and AddBall passes through Launch, which tests also call to send the same
 * ball off again.
 */
#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

namespace Brimo {

/// Writes down what its object is told.
class ContactLog : public Component {
public:
    std::string events;  ///< B, s and E for a collision; ( and ) for a trigger.
    // The latest collision to begin; staying and ending leave it as it is.
    Collision begun;

private:
    void OnCollisionBegin(const Collision& collision) override {
        events += 'B';
        begun = collision;
    }
    void OnCollisionStay(const Collision&) override {
        // A run of stays is written once, so the text does not depend on how many steps a contact
        // lasted: a begin, fifty stays and an end read BsE.
        if (!events.ends_with('s')) events += 's';
    }
    void OnCollisionEnd(const Collision&) override { events += 'E'; }
    void OnTriggerBegin(Collider&) override { events += '('; }
    void OnTriggerEnd(Collider&) override { events += ')'; }
};

class PhysicsTest : public EngineTest {
protected:
    /// The middle of a track's top, and how it is turned, at a distance along it.
    using Course = std::function<std::pair<Vec3, Quat>(float)>;

    static std::pair<Vec3, Quat> Straight(float along) { return {Dir::forward * along, Quat()}; }

    /// Slabs 5 wide and 0.4 thick, each 8 long with a mesh of its own and closed ends.
    void LayTrack(const Course& course, int pieces) {
        constexpr int rings = 9;
        const Vec3 corners[] = {{-2.5f, 0, 0}, {2.5f, 0, 0}, {2.5f, -0.4f, 0}, {-2.5f, -0.4f, 0}};
        for (int piece = 0; piece < pieces; ++piece) {
            auto& collider = Spawn<MeshCollider>("Track");
            // Nine rings span eight units, so pieces cover -4 to 4, 4 to 12 and so on. Neighbours
            // meet at the same place without sharing vertices.
            const float start = static_cast<float>(piece * (rings - 1)) - 4.0f;
            // The pose has to be set before the vertices are made, since they are converted into
            // this collider's space.
            collider.GetTransform().SetPose(course(start).first, course(start).second);
            const auto mesh = Mesh::Create();
            std::vector<int>& indices = mesh->subMeshes.emplace_back();
            const auto addQuad = [&](int a, int b, int c, int d) {
                indices.insert(indices.end(), {a, b, c, a, c, d});
            };
            for (int ring = 0; ring < rings; ++ring) {
                const auto [middle, turn] = course(start + static_cast<float>(ring));
                for (int i = 0, first = ring * 4; i < 4; ++i) {
                    mesh->vertices.push_back(
                        collider.GetTransform().InverseTransformPoint(middle + turn * corners[i]));
                    // Joins this ring to the one before, and the remainder closes the loop from
                    // the last corner to the first: ring 1 with i = 3 gives the quad 3, 7, 4, 0.
                    if (ring > 0)
                        addQuad(first - 4 + i, first + i, first + (i + 1) % 4, first - 4 + (i + 1) % 4);
                }
            }
            // The lids use the first ring, vertices 0 to 3, and the last, vertices 32 to 35.
            for (const int lid : {0, 4 * (rings - 1)}) addQuad(lid, lid + 1, lid + 2, lid + 3);
            collider.SetSharedMesh(mesh);
        }
    }

    BoxCollider& AddBox(Vec3 center, Vec3 size) {
        auto& box = Spawn<BoxCollider>("Box");
        box.GetTransform().SetPosition(center);
        box.SetSize(size);
        return box;
    }
    // Centred half its height below zero, so that its top lies at y = 0.
    BoxCollider& AddFloor() { return AddBox({0, -0.5f, 0}, {40, 1, 40}); }

    static Rigidbody& AddBody(Collider& collider, bool isKinematic = false) {
        auto& body = collider.GetGameObject().AddComponent<Rigidbody>();
        body.SetKinematic(isKinematic);
        return body;
    }

    /// Without drag, and already rolling at `velocity`.
    Rigidbody& AddBall(Vec3 position, Vec3 velocity = {}) {
        Rigidbody& ball = AddBody(Spawn<SphereCollider>("Ball"));
        ball.mass = 5.0f;
        ball.angularDrag = 0.0f;
        // A ball rolling at 30 turns at 60 radians per second, which this limit must leave room
        // for.
        ball.maxAngularVelocity = 100.0f;
        Launch(ball, position, velocity);
        return ball;
    }
    static void Launch(Rigidbody& ball, Vec3 position, Vec3 velocity) {
        ball.SetPosition(position);
        ball.SetVelocity(velocity);
        // The spin at which the lowest point of a ball of radius 0.5 stands still on the ground. A
        // velocity of 22 along z gives 44 about x, and a purely vertical velocity gives none.
        ball.SetAngularVelocity(Math::Cross(Dir::up, velocity) / 0.5f);
    }

    static ContactLog& Watch(Component& component) {
        return component.GetGameObject().AddComponent<ContactLog>();
    }
};

}  // namespace Brimo
