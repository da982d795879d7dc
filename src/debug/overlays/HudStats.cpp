/*
 * Counts what the scene holds and shows the totals as text. A count runs one second after the
 * start, when the static refresh flag is set, or when RefreshStats is called directly.
 * CollectStats walks the objects and adds to a map of named counters, CountMesh adds the mesh
 * figures, and StringStats turns the map into lines. The counters are keyed by plain strings, so a
 * name must be spelled alike where it is counted and where it is shown.
 */
#include "debug/overlays/HudStats.h"

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"

namespace Brimo {

namespace {

const StaticReset reset(HudStats::refresh);

// Gives a number to add to a counter. An object with two box colliders still adds 1, so the totals
// count objects, not components.
template <class T>
int Has(const GameObject& object) {
    return object.GetComponent<T>() ? 1 : 0;
}

}  // namespace

void HudStats::OnStart() {
    if (!EventSystem::Current()) eventSystem->SetActive(true);
    StartRoutine(RefreshSoon());
}

Routine HudStats::RefreshSoon() {
    co_await Wait::Seconds(1.0f);
    RefreshStats();
}

void HudStats::OnUpdate() {
    // The flag is cleared as it is read, so several requests made before one update lead to a
    // single count.
    if (std::exchange(refresh, false)) RefreshStats();
}

void HudStats::RefreshStats() {
    buttonRefresh->interactable = false;
    CollectStats();
    textStats->text = StringStats();
    buttonRefresh->interactable = true;
}

void HudStats::CollectStats() {
    // Without this the new count would be added to the last one. Missing counters start at 0 when
    // first used.
    stats.clear();
    std::string names;
    // Every object has one transform, so going through the transforms meets each object once.
    for (const Ref<Transform>& transform : Scene::FindComponents<Transform>(true)) {
        if (IsIgnored(*transform)) continue;
        const GameObject& object = transform->GetGameObject();
        names += object.name + ", ";
        ++stats["total"];
        ++stats[object.IsActiveInHierarchy() ? "active" : "inactive"];
        stats["renderers"] += Has<Renderer>(object);
        CountMesh(object);
        stats["cBox"] += Has<BoxCollider>(object);
        stats["cSphere"] += Has<SphereCollider>(object);
        stats["cCapsule"] += Has<CapsuleCollider>(object);
        stats["cMesh"] += Has<MeshCollider>(object);
        if (const Ref<Rigidbody> body = object.GetComponent<Rigidbody>()) {
            ++stats["rigidbodies"];
            // The bool adds 1 for a kinematic body and 0 for another.
            stats["kinematic"] += body->IsKinematic();
        }
    }
    Log::Info("counted objects: {}", names);
}

void HudStats::CountMesh(const GameObject& object) {
    const Ref<MeshRenderer> renderer = object.GetComponent<MeshRenderer>();
    if (!renderer) return;
    if (const Mesh* const batch = Graphics::StaticBatchOf(*renderer)) {
        ++stats["static"];
        // Renderers in a static batch share its combined mesh. Its vertices are taken once, not
        // added again for each renderer.
        if (stats["verticesStatic"] == 0) stats["verticesStatic"] = batch->VertexCount();
    } else if (const Mesh* const mesh = renderer->GetMesh()) {
        stats["vertices"] += mesh->VertexCount();
        // Three indices make a face, so 36 indices in the first submesh add 12 faces.
        if (!mesh->subMeshes.empty()) stats["faces"] += static_cast<int>(mesh->subMeshes.front().size() / 3);
    }
}

std::string HudStats::StringStats() {
    const auto line = [](const char* label, int count) { return label + std::to_string(count); };
    // Gives an empty string for a zero count, which leaves the whole line out, since the line
    // break is part of the label.
    const auto lineIfAny = [&](const char* label, int count) { return count > 0 ? line(label, count) : ""; };
    return line(" Objects: ", stats["total"]) + line("\n      active: ", stats["active"]) +
           line("\n             static: ", stats["static"]) + line("\n    inactive: ", stats["inactive"]) +
           "\n" + line("\n Renderers: ", stats["renderers"]) + line("\n      Vertices: ", stats["vertices"]) +
           line("\n      Faces: ", stats["faces"]) +
           lineIfAny("\n      Static Vertices: ", stats["verticesStatic"]) + "\n" +
           line("\n Colliders: ", stats["cBox"] + stats["cSphere"] + stats["cCapsule"] + stats["cMesh"]) +
           lineIfAny("\n      Box: ", stats["cBox"]) + lineIfAny("\n      Sphere: ", stats["cSphere"]) +
           lineIfAny("\n      Capsule: ", stats["cCapsule"]) + lineIfAny("\n      Mesh: ", stats["cMesh"]) +
           "\n" + line("\n Rigidbobies: ", stats["rigidbodies"]) +
           line("\n      Kinematic: ", stats["kinematic"]) +
           line("\n      Non-Kinematic: ", stats["rigidbodies"] - stats["kinematic"]);
}

}  // namespace Brimo
