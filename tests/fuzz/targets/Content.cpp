/*
 * Feeds arbitrary bytes to the loaders of bundles, level files and rich text. A DataError from the
 * first parsing or baking step is a proper refusal and ends that attempt; whatever is accepted is
 * put to use, by instantiating it and running frames or by laying out the text, so that bad values
 * which pass the parser still show. MakeBundles makes seeds in code, and FeedBundle tries each
 * input both as it is and sealed, which suits whole bundles and bare bodies alike.
 */
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/Text.h"
#include "engine/core/DataError.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/render/Batch.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Sprite.h"
#include "fuzz/targets/FuzzTarget.h"
#include "level/files/LevelBaker.h"
#include "level/files/LevelFile.h"

namespace Brimo::Fuzz {
namespace {

constexpr int testCourse = 900;
constexpr int framesPlayed = 4;

// Only FromBytes may refuse with a DataError; one thrown later, by LoadAsset or Instantiate,
// leaves this function. Both are tried on each name, and frames run only when an object comes of
// it.
void Use(Sandbox& sandbox, std::string_view bytes) {
    std::unique_ptr<Bundle> bundle;
    try {
        bundle = Bundle::FromBytes(bytes);
    } catch (const DataError&) {
        return;
    }
    for (const std::string& name : bundle->Names()) {
        bundle->LoadAsset(name);
        if (bundle->Instantiate(name)) sandbox.RunFrames(framesPlayed);
    }
}

// Sealing an empty body gives just what Seal adds, so its size is where the body begins.
// FeedBundle seals the body again.
std::string BodyOf(const Bundle& bundle) {
    return bundle.ToBytes().substr(Bundle::Seal("").size());
}

/// Mutations would otherwise fall almost only on vertices and trees.
void ShrinkMeshes(GameObject& root, const std::shared_ptr<Mesh>& small) {
    for (const auto& filter : root.GetComponentsInChildren<MeshFilter>(true)) filter->sharedMesh = small;
    for (const auto& collider : root.GetComponentsInChildren<MeshCollider>(true)) {
        collider->SetSharedMesh(small);
        if (!collider->AttachedRigidbody()) collider->BakeTree();
    }
}

}  // namespace

void FeedBundle(Sandbox& sandbox, std::string_view input) {
    Use(sandbox, input);
    Use(sandbox, Bundle::Seal(input));
    // A forged hierarchy may lack a part that a component needs. Throwing is how that is reported.
    sandbox.ClearScene();
    // FuzzTarget::Run throws for what it finds here. The reset follows ClearScene so that anything
    // recorded while the scene is torn down is dropped too.
    sandbox.uncaught.reset();
}

FuzzTarget::Inputs MakeBundles(Sandbox& sandbox) {
    const auto triangle = Mesh::Create();
    triangle->vertices = {Dir::right, Dir::up, Dir::forward};
    triangle->subMeshes = {{0, 1, 2}};
    Texture texture(2, 2);
    AudioClip clip;
    clip.SetSamples(std::vector<std::int16_t>{1, 2, 3, 4});
    Bundle assets;
    assets.AddAsset("mesh", *triangle);
    assets.AddAsset("texture", texture);
    assets.AddAsset("clip", clip);

    const auto baked =
        Bundle::LoadFile(LevelBaker::Bake(LevelFile::PathOf(testCourse), sandbox.folder).bundleFile);
    Bundle level;
    {
        const EditModeScope editMode;
        const Ref<GameObject> root = baked->Instantiate(baked->Names().at(0));
        ShrinkMeshes(*root, triangle);
        // Taken after the meshes are swapped, so the template holds the single triangle in place
        // of the baked geometry.
        level.AddTemplate("level", *root);
        Scene::DestroyImmediate(root);
    }
    // "whole" is valid as it stands; the other two become valid when FeedBundle seals them, so
    // changes to them are not stopped by the checksum.
    return {{"whole", assets.ToBytes()}, {"assets", BodyOf(assets)}, {"level", BodyOf(level)}};
}

void FeedLevelFile(Sandbox& sandbox, std::string_view input) {
    std::filesystem::path file;
    try {
        file = LevelBaker::Bake(sandbox.Write("level.json", input), sandbox.folder).bundleFile;
    } catch (const DataError&) {
        return;
    }
    const auto bundle = Bundle::LoadFile(file);
    // Removed before the level is instantiated, which therefore has to work from the loaded bundle
    // alone.
    std::filesystem::remove(file);
    Expect(bundle && bundle->Instantiate(bundle->Names().at(0)), "a level that bakes also loads");
    sandbox.RunFrames(framesPlayed);
}

void FeedRichText(Sandbox&, std::string_view input) {
    Text& label =
        GameObject::Create("Label", nullptr, ComponentType::Of<RectTransform>()).AddComponent<Text>();
    label.text = input;
    // The second pass turns on wrapping and shrinking together, and both stay on for the
    // comparison below.
    for (const bool isFitted : {false, true}) {
        label.wordWrap = label.shrinkToFit = isFitted;
        BatchList mesh;
        label.BuildMesh(mesh);
        Expect(std::isfinite(label.PreferredWidth()) && std::isfinite(label.PreferredHeight()),
               "a text has a finite size");
        label.FindLinkAt({}, nullptr);
        label.CaretPositions();
    }

    // Measured while markup is still on, then compared with the raw input with markup off. An
    // escape that missed a tag would change the size.
    const Vec2 escaped = label.Measure(Text::Escape(input));
    label.richText = false;
    Expect(escaped == label.Measure(input), "an escaped text is shown as it stands");
}

}  // namespace Brimo::Fuzz
