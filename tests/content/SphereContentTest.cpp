/*
 * Draws the ball models in a running game and plays the hit effects to their end. Each ball is
 * measured by the bounds of its visible renderers and by the triangles of a real frame. The
 * effects are followed through a reference that turns false once the effect has removed itself.
 */
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/effects/HitEffects.h"
#include "gameplay/visual/SphereManager.h"
#include "gameplay/visual/VisualSphereView.h"
#include "support/GameTest.h"

namespace Brimo {
namespace {

using SphereContentTest = GameTest;

TEST_F(SphereContentTest, EveryModelDrawsAsABallThatTouchesTheGround) {
    // DrawFrame needs a camera; from z = -4 this one has the ball at the origin before it.
    Spawn<Camera>().GetTransform().SetPosition({0, 0, -4});
    for (int model = 1; model <= 6; ++model) {
        SCOPED_TRACE(model);
        VisualSphereView& view = SphereManager::CreateVisualSphere(DuravOdadidModels{model}, true, "Racer");
        // One view is switched from transparent to solid, so the second pass also shows that the
        // change can be undone.
        for (const bool isTransparent : {true, false}) {
            view.SetTransparent(isTransparent);
            view.SetActive(true);
            Bounds bounds;
            for (const auto& renderer : view.GetGameObject().GetComponentsInChildren<MeshRenderer>()) {
                // Renderers that only cast shadows are not part of the visible ball and could
                // widen its bounds.
                if (!renderer->shadowsOnly) bounds.Include(renderer->GetBounds());
            }
            // A ball of radius 0.5 round the origin reaches down to -0.5 on each axis, and at y =
            // -0.5 it meets the ground.
            EXPECT_THAT(bounds.min, IsNear(Vec3(-0.5f), 0.03f));
            RunFrames();
            Graphics::DrawFrame();
            EXPECT_THAT(Graphics::LastFrame().triangles,
                        testing::AllOf(testing::Gt(1000), testing::Lt(7000)));
        }
        // The triangle count is for the whole frame, so a ball left visible would be added to that
        // of the next model.
        view.SetActive(false);
    }
}

TEST_F(SphereContentTest, HitEffectsPlayAndRemoveThemselvesAtAnyScale) {
    for (const char* path : {"Fx/ParticleHit/ParticleHitPrefab", "Fx/ParticlePuff/ParticlePuffPrefab"}) {
        for (const float scale : {0.0f, 0.75f}) {
            const auto effect = Resources::Instantiate(path)->GetComponent<ScalableParticles>();
            effect->SetScale(scale);
            RunFrames(5);
            // An effect of scale 0 may be gone after these five frames, and its particle systems
            // with it, so they are read at the larger scale alone.
            if (scale > 0.0f) {
                EXPECT_GT(effect->particleSystems.front()->ParticleCount(), 0);
            }
            // The time allowed grows with the scale: 0.75 gets 0.9 seconds, and 0 gets no time
            // beyond the five frames.
            RunSeconds(scale * 1.2);
            EXPECT_FALSE(effect) << path;
        }
    }
}

}  // namespace
}  // namespace Brimo
