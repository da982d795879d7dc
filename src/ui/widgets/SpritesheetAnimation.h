#pragma once

#include <vector>

#include "engine/canvas/Image.h"

namespace Brimo {

/// Plays sprites on the image of its object, in real time and at most one a frame.
class SpritesheetAnimation : public Component {
public:
    int fps = 8;
    std::vector<std::shared_ptr<Sprite>> sprites;

private:
    void OnWake() override {
        target = GetComponent<Image>();
        ShowSprite(0);
    }
    void OnUpdate() override {
        frameTime += Time::UnscaledDelta();
        if (frameTime * static_cast<float>(fps) >= 1.0f) ShowSprite(currentSprite + 1);
    }
    void ShowSprite(std::size_t index) {
        frameTime = 0.0f;
        if (sprites.empty()) return;
        currentSprite = index % sprites.size();
        target->sprite = sprites[currentSprite];
    }

    Ref<Image> target;
    std::size_t currentSprite = 0;
    float frameTime = 0.0f;
};

}  // namespace Brimo
