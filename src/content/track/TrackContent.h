#pragma once

namespace Brimo {

/// Registers what levels are made of: ground, the markers of the course and the environments.
void RegisterTrackContent();

void RegisterTerrainMaterials();
void RegisterMarkerMaterials();
/// The templates of the start, the spawnpoint, the checkpoint and the debug spawn.
void RegisterMarkers();
/// The templates of the checkpoint gate and the finish.
void RegisterGates();

}  // namespace Brimo
