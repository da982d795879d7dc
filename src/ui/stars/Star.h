#pragma once

#include "engine/canvas/Image.h"
#include "engine/tween/Tween.h"

namespace Brimo {

/// One star: empty, full or partly filled. Its image's material blends the two looks by "_Interpolation".
class Star : public Component {
public:
    /// Unset: the one on its own object.
    Ref<Image> image;
    /// Optional, and shared between stars: those that are wholly empty or full are then drawn together.
    std::shared_ptr<Material> emptyLook;
    std::shared_ptr<Material> fullLook;

    void Init();
    /// Lit, and filled to `amount`.
    void Show(float amount) { SetLook(0.0f, amount); }
    /// Empty, but still there.
    void Hide() { SetLook(1.0f, 1.0f); }
    /// Empty for `delay` seconds; then it lights up with a sound and lands in its place.
    void ShowAnimated(float duration, float delay);
    void StopShowSequence();

    /// 0 is the full look, 1 the empty one.
    void SetHiddenAmount(float amount);
    void SetScale(float scale) { GetTransform().SetLocalScale(Vec3(scale)); }
    void SetAlpha(float alpha) { image->color.a = alpha; }

private:
    void OnWake() override { Init(); }
    void SetLook(float hiddenAmount, float fill);

    std::shared_ptr<Material> material;
    Tween showSequence;
};

}  // namespace Brimo
