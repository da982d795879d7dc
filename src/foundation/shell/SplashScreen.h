#pragma once

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Brimo {

/// Shows the splash picture and a bar while the game loads, then fades out and removes itself.
class SplashScreen : public Component {
public:
    /// The bar is centred on its object: it grows from `emptyBarX` in the world to 0, and to this scale.
    static constexpr float emptyBarX = -0.26041666f;
    static constexpr float fullBarScale = 200.0f;

    Ref<Camera> loadCamera;
    Ref<SpriteRenderer> splashGreyLeft;
    Ref<SpriteRenderer> splashGreyRight;
    Ref<SpriteRenderer> splash;
    Ref<SpriteRenderer> loading;
    Ref<SpriteRenderer> loadingBG;

    /// Up to 1 moves the bar; more starts the fade, once.
    void SetLoading(float value);

    void DescribeFields(Fields& fields) override;

private:
    void OnWake() override;
    Routine FadeOut();
    void SetAlpha(float alpha) const;

    std::shared_ptr<Sprite> splashSprite;
    bool finishLoadingStarted = false;
};

}  // namespace Brimo
