#pragma once

#include "content/kit/MeshBuilder.h"
#include "content/kit/Painter.h"
#include "engine/assets/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "level/files/ItemClass.h"

namespace Brimo {

/// What the files of this folder share. Colour tells the player what a thing does, in every arena.
namespace ObstacleKit {

inline constexpr Color graphite = Color::Hex(0x262c3a);
inline constexpr Color steel = Color::Hex(0x8894a8);
inline constexpr Color deck = Color::Hex(0xe9edf4);
inline constexpr Color gold = Color::Hex(0xffc226);
inline constexpr Color tilting = Color::Hex(0xff8a1e);
inline constexpr Color travelling = Color::Hex(0x7a5cff);
inline constexpr Color bouncing = Color::Hex(0x2fe07a);
inline constexpr Color carrying = Color::Hex(0xffd83a);
inline constexpr Color pushable = Color::Hex(0xf2a541);
inline constexpr Color danger = Color::Hex(0xff3355);
/// Shots and portals, which must show against red rock as well as against the track.
inline constexpr Color plasma = Color::Hex(0xff4df0);

/// Shows a mesh's own colours; those made by `Glowing` shine.
inline constexpr const char* paintedMaterial = "Materials/Obstacles/Painted";
/// The same, polished and never dull, for what is collected.
inline constexpr const char* treasureMaterial = "Materials/Obstacles/Treasure";

constexpr Color Glowing(Color color) {
    return color.WithAlpha(0.0f);
}
constexpr Color Shaded(Color color, float brightness) {
    return (color * brightness).WithAlpha(color.a);
}

/// A lit material whose texture shines where its alpha is low.
std::shared_ptr<Material> Textured(const Painter& picture, float gloss = 0.0f);
/// Repeats the texture `scale` times as often, keeping its middle where it is.
std::shared_ptr<Material> Scaled(std::shared_ptr<Material> material, float scale);
/// A picture of the 1024 by 1024 layout that the box generators address.
Painter BoxLayout(Color background);
/// All the height of that layout, between two columns.
Figure Column(float left, float right);

/// Registers "Meshes/Obstacles/<name>".
void AddMesh(const std::string& name, void (*build)(MeshBuilder&));
std::shared_ptr<Mesh> LoadMesh(const std::string& name);
MeshRenderer& Show(GameObject& object, const std::string& meshName,
                   std::initializer_list<std::string> materialPaths = {paintedMaterial});

/// Registers the template of an item class; `build` fills its level object.
template <class Item>
void AddItemTemplate(const std::string& className, void (*build)(GameObject&, Item&)) {
    Resources::AddTemplate(ItemClass::TemplatePath(className), [build](GameObject& object) {
        build(object.AddChild("LevelObject"), object.AddComponent<Item>());
    });
}

void RegisterSharedMaterials();
void RegisterPickups();
void RegisterPlatforms();
void RegisterConveyor();
void RegisterTrampoline();
void RegisterLooseObjects();
void RegisterSpawners();

}  // namespace ObstacleKit

}  // namespace Brimo
