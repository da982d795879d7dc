/*
 * Shows the loading progress as a bar and then uncovers the game. Waking subscribes to the
 * progress of the loading state. The first value above 1 starts a routine that fades the pictures,
 * releases the splash picture, unsubscribes and destroys the object.
 */
#include "foundation/shell/SplashScreen.h"

#include "engine/assets/Resources.h"
#include "foundation/shell/StateLoading.h"
#include "foundation/util/TransformExtensions.h"

namespace Brimo {
namespace {

/// Lets the menu get over its first, slow frames before it is uncovered.
constexpr int framesBeforeFade = 10;
constexpr float fadePerSecond = 3.0f;

}  // namespace

void SplashScreen::SetLoading(float value) {
    if (value <= 1.0f) {
        // Position and scale must change together, or the centred bar would widen to both sides.
        // At 0.5 it stands near -0.13 with scale 100.
        SetPositionX_(loading->GetTransform(), Math::Lerp(emptyBarX, 0.0f, value));
        SetLocalScaleX_(loading->GetTransform(), value * fullBarScale);
    } else if (!std::exchange(finishLoadingStarted, true)) {
        StartRoutine(FadeOut());
    }
}

void SplashScreen::DescribeFields(Fields& fields) {
    fields("loadCamera", loadCamera);
    fields("splashGreyLeft", splashGreyLeft);
    fields("splashGreyRight", splashGreyRight);
    fields("splash", splash);
    fields("loading", loading);
    fields("loadingBG", loadingBG);
}

void SplashScreen::OnWake() {
    splashSprite = Resources::Load<Sprite>("Splash/Splash");
    splash->sprite = splashSprite;
    splashGreyLeft->color.a = splashGreyRight->color.a = 1.0f;
    // Nothing is drawn behind a camera that fills the picture, and new windows stand open for a frame.
    loadCamera->clearFlags = ClearFlags::SolidColor;
    StateLoading::OnLoadProgressUpdate.Add(this, &SplashScreen::SetLoading);
}

Routine SplashScreen::FadeOut() {
    // From here on the camera keeps the colours already drawn, so the game shows through as the
    // pictures fade.
    loadCamera->clearFlags = ClearFlags::Depth;
    co_await Wait::Frames(framesBeforeFade);
    loading->GetGameObject().SetActive(false);
    loadingBG->GetGameObject().SetActive(false);

    for (float alpha = 1.0f; alpha > 0.0f;) {
        SetAlpha(alpha);
        // Unscaled time lets the fade run even if game time is stopped. It takes about a third of
        // a second: 0.05 a frame at 60 frames a second.
        alpha -= fadePerSecond * Time::UnscaledDelta();
        co_await Wait::NextFrame();
    }
    SetAlpha(0.0f);
    co_await Wait::NextFrame();

    splash->sprite.reset();
    Scene::DestroyImmediate(splash->GetGameObject());
    co_await Wait::NextFrame();

    // The renderer's share went above and this is the component's own, so neither holds the
    // picture when unused assets are unloaded.
    splashSprite.reset();
    Resources::UnloadUnusedAssets();
    StateLoading::OnLoadProgressUpdate.Remove(this, &SplashScreen::SetLoading);
    Scene::Destroy(GetGameObject());
}

void SplashScreen::SetAlpha(float alpha) const {
    splash->color.a = splashGreyLeft->color.a = splashGreyRight->color.a = alpha;
}

}  // namespace Brimo
