#pragma once

#include "ui/items/UIButton.h"

namespace Brimo {

class Text;
class UIAngledImage;

/// The game's standard button: a slanted bar in one of three colours and heights. `Refresh` lays it out and
/// gives it its click sound.
class UIButtonAngled : public UIButton {
public:
    enum class Style { Default, Primary, Disabled };
    enum class VerticalSize { Small, Medium, Big };

    Ref<UIAngledImage> angledImage;
    Style style = Style::Default;
    VerticalSize verticalSize = VerticalSize::Medium;

    /// Always for the button's own size, whatever is passed.
    virtual float GetHeight(VerticalSize size = VerticalSize::Medium) const;
    void Refresh() override;
    /// Keeps the click sound.
    void RemoveAllListeners() override;

protected:
    void Init() override;
    virtual void RefreshStyle();

    // For the kinds that carry an icon or a label.
    Color ContentColor() const;
    void LayOutIcon(Image& image, float heightRatio) const;
    void LayOutLabel(Text& label, const std::string& text) const;
    void FitWidthTo(float contentWidth);
};

}  // namespace Brimo
