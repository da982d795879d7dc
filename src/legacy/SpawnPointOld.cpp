/*
 * Keeps the single scene object whose pose says where the ball goes next, and caches it in a
 * static reference. Each setter reaches it through GetInstance, which runs Init, so whichever call
 * comes first finds or creates the object. In the editor that first call also gives it a starting
 * pose.
 */
#include "legacy/SpawnPointOld.h"

#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"

namespace Brimo::BrimoOld {
namespace {

constexpr const char* objectName = "SpawnPoint";
constexpr float heightOverStart = 0.5415f;
constexpr float heightOverOldStart = 0.75f;

const StaticReset reset(SpawnPointOld::isLevelStart);

void PlaceForEditor(Transform& spawnPoint) {
    if (const Ref<GameObject> debugSpawn = GameObject::Find("DEBUG Spawn")) {
        spawnPoint.SetPose(debugSpawn->GetTransform().GetPosition(),
                           debugSpawn->GetTransform().GetRotation());
        return;
    }
    Ref<GameObject> start = GameObject::Find(SpawnPointOld::levelStartName);
    if (!start) start = GameObject::Find(SpawnPointOld::oldLevelStartName);
    if (!start) return;
    Log::Info("init spawn point to Level Start");
    SpawnPointOld::SetToLevelStart(start->GetTransform());
}

}  // namespace

void SpawnPointOld::Init() {
    if (instance) return;
    Ref<GameObject> parentObject = GameObject::Find(objectName);
    if (!parentObject) parentObject = GameObject::Create(objectName);
    instance = parentObject->GetComponent<SpawnPointOld>();
    if (!instance) instance = parentObject->AddComponent<SpawnPointOld>();
    // The placement comes last because SetToLevelStart calls back into Init through GetInstance.
    // With instance already set, that inner call returns at once; otherwise it would recurse.
    if (Application::IsEditor()) PlaceForEditor(parentObject->GetTransform());
}

SpawnPointOld& SpawnPointOld::GetInstance() {
    Init();
    return *instance;
}

void SpawnPointOld::SetPosition(Vec3 pos, bool isAtLevelStart) {
    GetSceneObject().GetTransform().SetPosition(pos);
    isLevelStart = isAtLevelStart;
}

void SpawnPointOld::SetToLevelStart(const Transform& marker) {
    const float height = marker.GetName() == oldLevelStartName ? heightOverOldStart : heightOverStart;
    // TransformPoint applies the marker's own rotation, so above a tilted marker the offset
    // follows its tilted up axis.
    SetPosition(marker.TransformPoint(Dir::up * height), true);
    SetRotation(marker.GetRotation());
}

}  // namespace Brimo::BrimoOld
