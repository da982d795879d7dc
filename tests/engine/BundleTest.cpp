/*
 * Writes object hierarchies and assets to bytes, reads them back and compares, and checks that
 * damaged bytes end in a DataError. The fixture builds one small hierarchy, chef with a child,
 * which several tests turn into bytes and then alter. The later tests go through Resources: an
 * asset is registered with the function that makes it, baked into dataFolder, and loaded once that
 * folder is set for streaming. Types are registered with StoredTypes before they are written.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/BundleEntry.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/DataError.h"
#include "engine/platform/Application.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace Brimo {

struct Recipe : Asset {
    std::vector<Vec3> points;

    // The same list serves writing and reading, so a field not named here would not come back.
    void DescribeFields(Fields& fields) override { fields("points", points); }
};

// Holds three kinds of link that come back in different ways: another component, an asset made in
// code, and an asset that Resources knows by its path.
struct Cook : Component {
    Ref<Cook> assistant;
    std::shared_ptr<Recipe> own;
    std::shared_ptr<Recipe> shared;

    void DescribeFields(Fields& fields) override {
        fields("assistant", assistant);
        fields("own", own);
        fields("shared", shared);
    }
};

namespace {

class BundleTest : public EngineTest {
protected:
    BundleTest() {
        StoredTypes::Register<Cook, Recipe>();
        Resources::AddAsset("Recipes/Soup", [] { return std::make_shared<Recipe>(); });
        GameObject& child = chef.GetGameObject().AddChild("assistant");
        // Distinct values for tag, layer, activity and position, so that one lost on the way shows
        // up.
        child.tag = "Staff";
        child.SetLayer(5);
        child.SetActive(false);
        child.GetTransform().SetLocalPosition({1, 2, 3});
        chef.assistant = child.AddComponent<Cook>();
        // One asset in two places, to see whether the copy shares its own in the same way.
        chef.own = chef.assistant->own = std::make_shared<Recipe>();
        chef.own->points = {{4, 5, 6}};
        chef.shared = Resources::Load<Recipe>("Recipes/Soup");
    }

    static std::string BytesOf(const GameObject& root) {
        Bundle bundle;
        bundle.AddTemplate("kitchen", root);
        return bundle.ToBytes();
    }

    // Spawned before the constructor body runs, which already builds on it.
    Cook& chef = Spawn<Cook>("chef");
};

TEST_F(BundleTest, AHierarchyComesBackWithItsReferencesAndSharing) {
    const std::string bytes = BytesOf(chef.GetGameObject());
    const Ref<Cook> copy = Bundle::FromBytes(bytes)->Instantiate("kitchen")->GetComponent<Cook>();

    const GameObject& child = copy->assistant->GetGameObject();
    EXPECT_EQ(child.GetTransform().GetParent(), &copy->GetTransform());
    EXPECT_EQ(std::tuple(child.tag, child.GetLayer(), child.IsActiveSelf()), std::tuple("Staff", 5, false));
    EXPECT_THAT(child.GetTransform().GetPosition(), IsNear({1, 2, 3}));
    // The asset from Resources comes back as the very same object, while own is made anew, once,
    // for both cooks of the copy.
    EXPECT_EQ(copy->shared, chef.shared);
    EXPECT_NE(copy->own, chef.own);
    EXPECT_EQ(copy->own, copy->assistant->own);
    EXPECT_EQ(copy->own->points, chef.own->points);
    // Equal bytes from the copy also cover stored values that are not compared above.
    EXPECT_EQ(BytesOf(copy->GetGameObject()), bytes);
}

TEST_F(BundleTest, AReferenceOutOfTheHierarchyIsRefused) {
    // This Cook lies outside chef's hierarchy, so the bytes would not hold what the reference
    // points to.
    chef.assistant = Spawn<Cook>();
    EXPECT_THROW(BytesOf(chef.GetGameObject()), DataError);
}

TEST_F(BundleTest, EveryChangedOrMissingByteIsNoticed) {
    const std::string bytes = BytesOf(chef.GetGameObject());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::string changed = bytes;
        // Flips a single bit. The shortened bytes below run from none at all to all but the last.
        changed[i] ^= 0x40;
        EXPECT_THROW(Bundle::FromBytes(changed), DataError) << i;
        EXPECT_THROW(Bundle::FromBytes(bytes.substr(0, i)), DataError) << i;
    }
}

TEST_F(BundleTest, DamageAnywhereInALargeBundleIsNoticed) {
    // Twelve megabytes, which are summed on several threads.
    constexpr std::size_t megabyte = 1 << 20;
    chef.own->points.resize(megabyte);
    // Every x differs, so the two stretches swapped at the end differ too. Swapping equal ones
    // would change nothing, and no error could be expected.
    for (std::size_t i = 0; i < chef.own->points.size(); ++i) chef.own->points[i].x = static_cast<float>(i);
    const std::string bytes = BytesOf(chef.GetGameObject());
    ASSERT_TRUE(Bundle::FromBytes(bytes)->Instantiate("kitchen"));
    // One bit in each megabyte, as trying every byte would copy the whole bundle millions of
    // times.
    for (std::size_t i = megabyte / 2; i < bytes.size(); i += megabyte) {
        std::string changed = bytes;
        changed[i] ^= 0x01;
        EXPECT_THROW(Bundle::FromBytes(changed), DataError) << i;
    }
    std::string swapped = bytes;
    // Counted from the length of an empty seal, the second and third megabytes change places. No
    // byte gets a new value, so a sum that ignores order would miss this.
    const auto stretch = swapped.begin() + static_cast<std::ptrdiff_t>(Bundle::Seal("").size() + megabyte);
    std::swap_ranges(stretch, stretch + megabyte, stretch + megabyte);
    EXPECT_THROW(Bundle::FromBytes(swapped), DataError);
}

TEST_F(BundleTest, DamageBehindAGoodChecksumLeavesNoHalfBuiltObjects) {
    // Written without Bundle and its checksum, so that the damage gets as far as the code that
    // builds objects.
    const std::string bytes = BundleEntry::WriteHierarchy(chef.GetGameObject());
    const std::size_t objects = Scene::ObjectCount();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::string changed = bytes;
        changed[i] ^= 0x7f;
        try {
            // Some damage may still read as a valid hierarchy, such as another number in a
            // position, so both outcomes are accepted. The object must be gone at once for the
            // count below to hold.
            Scene::DestroyImmediate(BundleEntry::ReadHierarchy(changed, nullptr));
        } catch (const DataError&) {
        }
        // Stops at the first object left over, as it would upset every later count.
        ASSERT_EQ(Scene::ObjectCount(), objects) << i;
    }
}

TEST_F(BundleTest, AMeshWhoseListsDoNotFitIsRefused) {
    StoredTypes::Register<Mesh>();
    const struct {
        const char* damage;
        void (*apply)(Mesh&);
    } cases[] = {
        {"an index past the last vertex", [](Mesh& mesh) { mesh.subMeshes[1][4] = 4; }},
        {"a negative index", [](Mesh& mesh) { mesh.subMeshes[1].back() = -1; }},
        {"a broken triangle", [](Mesh& mesh) { mesh.subMeshes[0].pop_back(); }},
        {"a normal too few", [](Mesh& mesh) { mesh.normals.pop_back(); }},
    };
    for (const auto& [damage, apply] : cases) {
        Mesh mesh;
        mesh.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
        mesh.normals.assign(4, Dir::back);
        mesh.subMeshes = {{0, 1, 2}, {0, 2, 3, 0, 1, 3}};
        // The undamaged mesh has to pass first, or the refusal below could have another cause.
        // Four vertices allow the indices 0 to 3, so 4 is the first one too high.
        EXPECT_NO_THROW(BundleEntry::ReadAsset(BundleEntry::WriteAsset(mesh)));
        apply(mesh);
        EXPECT_THROW(BundleEntry::ReadAsset(BundleEntry::WriteAsset(mesh)), DataError) << damage;
    }
}

TEST_F(BundleTest, ABakedAssetIsReadRatherThanMadeAndUnusedOnesAreFreed) {
    int timesMade = 0;
    Resources::AddBakedAsset("Recipes/Stew", [&] {
        ++timesMade;
        return chef.own;
    });
    ASSERT_TRUE(Resources::BakeAll(dataFolder));
    Application::SetStreamingAssetsFolder(dataFolder);
    // Held weakly, so that the test does not count as a user of the asset. Until the unloading
    // below, Resources keeps it alive.
    const std::weak_ptr<Recipe> stew = Resources::Load<Recipe>("Recipes/Stew");
    EXPECT_EQ(stew.lock()->points, chef.own->points);
    // The one call came from baking; loading took the asset from the folder.
    EXPECT_EQ(timesMade, 1);

    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(stew.expired());
    // Soup stays the same object through the unloading, because chef.shared still holds it.
    EXPECT_EQ(Resources::Load<Recipe>("Recipes/Soup"), chef.shared);
}

TEST_F(BundleTest, BakedPixelsOutliveTheirFileAndAreEditedInACopy) {
    StoredTypes::Register<Texture>();
    Color32 color{10, 20, 30, 40};
    Resources::AddBakedAsset("Dot", [&] {
        auto dot = std::make_shared<Texture>(2, 2);
        dot->SetPixel(1, 1, color);
        return dot;
    });
    ASSERT_TRUE(Resources::BakeAll(dataFolder));
    Application::SetStreamingAssetsFolder(dataFolder);
    // The function above captures color by reference, so running it again paints 99. The loaded
    // texture must keep the 20 of the first bake although the second one writes to the same
    // folder.
    color.g = 99;
    const auto dot = Resources::Load<Texture>("Dot");
    ASSERT_TRUE(Resources::BakeAll(dataFolder));
    // Reports all rows as uploaded, after which the pixels must still be readable.
    dot->OnUploaded(0, dot->Height());

    Texture edited = *dot;
    edited.SetPixel(0, 0, color);
    EXPECT_EQ(edited.GetPixel(0, 0).g, 99);
    EXPECT_EQ(edited.GetPixel(1, 1).g, 20);
    // The edit to the copy may not reach the loaded texture.
    EXPECT_EQ(dot->GetPixel(0, 0).g, 0);
}

// Painted materials are baked whole, their picture with them.
TEST_F(BundleTest, ABakedMaterialKeepsItsShaderValuesAndPicture) {
    StoredTypes::Register<Material, Texture>();
    const Color32 pixel{10, 20, 30, 40};
    // Only the material gets a path, so the picture has to travel inside it.
    Resources::AddBakedAsset("Materials/Dotted", [&] {
        auto dot = std::make_shared<Texture>(2, 2);
        dot->SetPixel(1, 1, pixel);
        auto material = Material::Create("Lit", Colors::white, dot);
        material->SetFloat("_Gloss", 0.4f);
        material->SetTextureScale("_MainTex", Vec2(0.16f));
        return material;
    });
    ASSERT_TRUE(Resources::BakeAll(dataFolder));
    Application::SetStreamingAssetsFolder(dataFolder);
    const auto material = Resources::Load<Material>("Materials/Dotted");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->GetShader(), "Lit");
    EXPECT_EQ(material->GetFloat("_Gloss"), 0.4f);
    EXPECT_EQ(material->GetTextureScale(), Vec2(0.16f));
    ASSERT_TRUE(material->GetTexture());
    EXPECT_EQ(material->GetTexture()->GetPixel(1, 1), pixel);
    // A pixel that was never painted must equal that of a new texture.
    EXPECT_EQ(material->GetTexture()->GetPixel(0, 0), Texture(2, 2).GetPixel(0, 0));
}

// The samples of a baked clip are read where they lie in the file, which may be at an odd byte.
TEST_F(BundleTest, BakedSamplesAreReadInPlaceAndSurviveBeingPagedOut) {
    StoredTypes::Register<AudioClip>();
    const std::vector<std::int16_t> wave{1, -2, 300, INT16_MIN, INT16_MAX};
    // One path is a character longer than the other, so that the two clips' samples can differ in
    // whether they start at an even or odd byte.
    for (const std::string path : {"Sounds/A", "Sounds/Bb"}) {
        Resources::AddBakedAsset(path, [&] {
            auto clip = std::make_shared<AudioClip>();
            clip->SetSamples(wave);
            return clip;
        });
    }
    ASSERT_TRUE(Resources::BakeAll(dataFolder));
    Application::SetStreamingAssetsFolder(dataFolder);
    for (const std::string path : {"Sounds/A", "Sounds/Bb"}) {
        const auto clip = Resources::Load<AudioClip>(path);
        ASSERT_TRUE(clip);
        // Reading after this must still give each value, including the extremes and the signs.
        clip->PageOut();
        ASSERT_EQ(clip->SampleCount(), wave.size());
        for (std::size_t i = 0; i < wave.size(); ++i) EXPECT_EQ(clip->Sample(i), wave[i]) << path;
        // Index 5 is the first one past the five samples.
        EXPECT_THROW(clip->Sample(wave.size()), std::out_of_range);
    }
}

}  // namespace
}  // namespace Brimo
