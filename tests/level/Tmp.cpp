/*
 * Loads a level file from /tmp, photographs it from twelve places and writes the pictures as one
 * PNG. It checks nothing itself; the result is meant to be looked at. The first nine pictures show
 * the level after a reset, with one checkpoint passed for the last two, and the final three show
 * it with the checkpoints and the first spawnpoint activated.
 */
#include "LevelTest.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/objects/Checkpoint.h"
#include "gameplay/objects/Spawnpoint.h"
#include "level/Level.h"
#include "level/LevelController.h"
namespace Brimo {
TEST_F(LevelTest, Look) {
    LevelFile::Load("/tmp/level-show.json");
    auto l = ResourceHandler::LoadExistingLevel<Level>();
    l->SetEnvironment(1);
    l->Init();
    RunFrames(5);
    l->ResetLevel();
    RunFrames(80);
    auto& c = GameObject::Create("c").AddComponent<Camera>();
    c.GetGameObject().tag = Camera::mainTag;
    Screen::Set(640, 360);
    // Three columns of 640 and four rows of 360 give room for twelve pictures, and twelve are
    // taken.
    Texture s(1920, 1440);
    int i = 0;
    auto shot = [&](Vec3 p, Vec3 e) {
        c.GetTransform().SetPose(p, Math::Euler(e));
        // Rows are filled from the highest y down: picture 4 goes to x = 640, y = 720. The screen
        // size set above must equal the tile, as the bytes are copied unscaled.
        s.SetRegion(i % 3 * 640, (3 - i / 3) * 360, 640, 360, Graphics::Capture().Bytes());
        ++i;
    };
    for (float z : {0.f, 18.f, 35.f, 48.f, 63.f, 77.f, 87.f}) shot({0, 2.4f, z}, {16, 0, 0});
    l->SetCheckpointActivated(*l->checkpoints[0]->triggerCollider, true);
    shot({0, 2.4f, 108}, {5, 0, 0});
    shot({8, -1.5f, 103}, {0, -75, 0});
    l->SetAllCheckpointsActivated();
    l->spawnpoints[0]->SetActivated(true);
    // The wait lets the activation play out before the same views of the start and finish are
    // taken again.
    RunFrames(90);
    shot({0, 2.4f, 18}, {16, 0, 0});
    shot({0, 2.4f, 108}, {5, 0, 0});
    shot({4, 4, 41}, {16, 200, 0});
    (void)Files::Write("/tmp/level-look.png", s.EncodePng());
}
}  // namespace Brimo
