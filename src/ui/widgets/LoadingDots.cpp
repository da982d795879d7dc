/*
 * A timer steps an index through the child images and repaints them all at each step; the index -1
 * lights none.
 */
#include "ui/widgets/LoadingDots.h"

namespace Brimo {

void LoadingDots::OnEnable() {
    dotOn = -1;
    lastTime = never;
}

void LoadingDots::OnStart() {
    for (const Transform* child : GetTransform().GetChildren()) {
        if (const Ref<Image> dot = child->GetComponent<Image>()) dots.push_back(dot);
    }
    Paint();
}

void LoadingDots::OnUpdate() {
    if (Time::Now() - lastTime <= interval) return;
    lastTime = Time::Now();
    // With three dots and allOff the index runs 0, 1, 2, -1; without allOff it goes from 2 back to
    // 0.
    if (++dotOn >= std::ssize(dots)) dotOn = allOff ? -1 : 0;
    Paint();
}

void LoadingDots::Paint() {
    for (int i = 0; i < std::ssize(dots); ++i) {
        dots[i]->color = i == dotOn ? colorOn : colorOff;
        dots[i]->GetRectTransform().SetSize(Vec2(i == dotOn ? sizeOn : sizeOff));
    }
}

}  // namespace Brimo
