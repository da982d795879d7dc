/*
 * Gathers the track's registrations into one call: first the engine's and the game's types go to
 * StoredTypes, then the terrain, marker and gate functions add their resources.
 */
#include "content/track/TrackContent.h"

#include "engine/assets/Bundle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionTree.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/objects/Checkpoint.h"
#include "gameplay/objects/CheckpointV2.h"
#include "gameplay/objects/FinishPlatform.h"
#include "gameplay/objects/Spawnpoint.h"
#include "gameplay/objects/StartPlatform.h"
#include "gameplay/objects/TemporaryTerrain.h"
#include "geometry/RampTerrain.h"
#include "level/Level.h"

namespace Brimo {

void RegisterTrackContent() {
    StoredTypes::Register<Transform, Light, MeshFilter, MeshRenderer, ParticleSystem, Mesh, Material, Texture,
                          BoxCollider, SphereCollider, MeshCollider, CollisionTree>();
    StoredTypes::Register<Level, RampTerrain, TemporaryTerrain, StartPlatform, Spawnpoint, Checkpoint,
                          CheckpointV2, FinishPlatform>();
    RegisterTerrainMaterials();
    // The templates registered after this name materials that are added here, such as "Gold" for
    // the key.
    RegisterMarkerMaterials();
    RegisterMarkers();
    RegisterGates();
}

}  // namespace Brimo
