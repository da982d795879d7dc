/*
 * Prepares one inactive template of a ball or box, then supplies active copies of it through a
 * pool. Init gives the template its size, slide and clipping before any copy is made from it. It
 * must run before Spawn, which without a pool or template logs a warning and does nothing.
 */
#include "gameplay/objects/ObjectSpawner.h"

#include "engine/render/MeshRenderer.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/objects/PortalClip.h"

namespace Brimo {

void ObjectSpawner::Init() {
    // The factory is bound to this spawner by pointer, so the pool must not outlive it.
    spawnedObjectsPool.emplace(std::bind_front(&ObjectSpawner::CreateSpawningObject, this));
    if (const auto box = spawningObject.As<SpawnerBox>(); box && objectType == ObjectType::box)
        box->size = objectSize;
    // A ball's template is loaded here and replaces one already set, whereas a box's must have
    // been supplied beforehand.
    if (objectType == ObjectType::ball) {
        if (const Ref<SpawnerBall> ball = ResourceHandler::LoadSpawnerBall()) {
            SetSpawningObject(*ball);
            ball->size = objectSize.z;
        }
    }
    if (!spawningObject) return;

    // The slide is twice the offset long: an offset of 0.6 at speed 3 takes 0.4 s. The speed is a
    // divisor and must be above zero.
    spawningObject->spawnDuration = objectOffset * 2.0f / spawningSpeed;
    spawningObject->spawnRotation = objectRotation;
    spawningObject->spawnPosition = GetTransform().TransformPoint(Dir::back * objectOffset);
    spawningObject->finalPosition = GetTransform().TransformPoint(Dir::forward * objectOffset);
    GameObject& original = spawningObject->GetGameObject();
    original.SetActive(false);
    original.name = "Original Object";
    original.GetTransform().SetParent(&GetTransform());
    // A world position, set after parenting so that the change of parent cannot shift it.
    original.GetTransform().SetPosition(spawningObject->spawnPosition);
    // Done on the template, so that copies are made from a renderer already prepared for clipping.
    if (const Ref<MeshRenderer> renderer = original.GetComponent<MeshRenderer>())
        PortalClip::Prepare(*renderer);
}

void ObjectSpawner::Spawn() {
    if (!spawningObject || !spawnedObjectsPool)
        return Log::Warning("[ObjectSpawner] cannot spawn object. (spawningObject is null)");
    // The pool may yield no object, and then nothing is spawned.
    if (SpawnerObject* const object = spawnedObjectsPool->GetObject()) object->Spawn();
}

void ObjectSpawner::SetSpawningObject(SpawnerFallingObject& object) {
    spawningObject = object;
    object.GetGameObject().SetActive(false);
}

Vec4 ObjectSpawner::GetClipPlane() const {
    return PortalClip::PlaneOf(GetTransform());
}

void ObjectSpawner::DescribeFields(Fields& fields) {
    Spawner::DescribeFields(fields);
    fields("portal", portal);
    fields("spawningSpeed", spawningSpeed);
    fields("objectType", objectType);
    fields("objectSize", objectSize);
    fields("objectRotation", objectRotation);
    fields("objectOffset", objectOffset);
    fields("spawningObject", spawningObject);
}

SpawnerObject& ObjectSpawner::CreateSpawningObject() {
    GameObject& clone = spawningObject->GetGameObject().Clone(&GetTransform());
    // A box made at 12.5 s is named "box 12.50".
    clone.name = fmt::format("{0} {1:.2f}", EnumName(objectType), Time::Now());
    // The template is kept inactive, so its copy has to be switched on.
    clone.SetActive(true);
    SpawnerObject& object = *clone.GetComponent<SpawnerObject>();
    object.Init(*spawnedObjectsPool);
    // The plane is taken from the spawner's transform as it stands when the copy is made.
    object.SetClipPlane(GetClipPlane());
    return object;
}

}  // namespace Brimo
