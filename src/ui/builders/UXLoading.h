#pragma once

#include "ui/angled/UIAngledImage.h"
#include "ui/builders/UXItem.h"
#include "ui/widgets/LoadingDots.h"

namespace Brimo {

/// Builds three loading dots, on a slanted background or without.
class UXLoading : public UXItem {
public:
    float height = 70.0f;
    bool hasBackground = true;
    std::array<Ref<Image>, 3> dots;
    Ref<UIAngledImage> angledImage;
    Ref<LoadingDots> loadingDots;

    void Construct() override;
    void Clean() override;

private:
    void ApplySettings() override;
    void ApplyBackground();
};

}  // namespace Brimo
