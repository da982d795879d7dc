#pragma once

#include "ui/angled/UIAngledProgress.h"

namespace Brimo {

/// Puts a value of 0..1 on an angled progress bar.
class XPLevelProgressBar : public Component {
public:
    Ref<UIAngledProgress> progress;
    float value = 0.0f;

    void SetValue(float targetValue) { progress->fillValue = value = Math::Clamp01(targetValue); }
    bool RunsInEditMode() const override { return true; }

private:
    void OnStart() override { progress->fillValue = value; }
};

}  // namespace Brimo
