#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/Text.h"

namespace Brimo {

/// A component that draws tool panels. While it runs, `OnGui` is called once a frame after the late updates,
/// with or without a window, by sorting order and then by age.
class GuiComponent : public Component {
public:
    /// Higher is drawn later.
    int sortingOrder = 0;

    GuiComponent();
    virtual void OnGui() = 0;
};

/// The immediate-mode GUI of the tool scenes, drawn over everything else; call it from `OnGui`. Rectangles
/// are in pixels from the screen's *top* left. Boxes and controls keep the pointer from whatever lies under
/// them.
namespace Gui {

struct Style {
    float fontSize = 16.0f;
    TextAlignment alignment = TextAlignment::TopLeft;
    Color color = Colors::white;
    bool isBold = false;
};

struct Styles {
    Style label;
    Style button{.alignment = TextAlignment::Center};
    Style box{.alignment = TextAlignment::Top};
};

/// Shared by all panels, and put back before each frame's first.
Styles& Skin();
/// Stretches what the running `OnGui` draws from now on, so that it can be laid out for a screen of its
/// choice.
void SetScale(Vec2 scale);
/// The size of a text whose lines are not broken.
Vec2 Measure(std::string_view text, const Style& style = Skin().label);

/// Lines are broken at the rectangle's width.
void Label(Rect rect, std::string_view text, const Style& style = Skin().label);
void Box(Rect rect, std::string_view text = {}, const Style& style = Skin().box);
/// True in the frame of the click. A text that does not fit is drawn smaller.
bool Button(Rect rect, std::string_view text, const Style& style = Skin().button);
/// A column of buttons, one of them marked. Gives the index that is selected after this frame.
int SelectionGrid(Rect rect, int selected, const std::vector<std::string>& texts,
                  const Style& style = Skin().button);

// These give the value after this frame. `name` is not drawn: scripts find the control by it.
bool Toggle(Rect rect, std::string_view name, bool isOn);
float HorizontalSlider(Rect rect, std::string_view name, float value, float left, float right);
float VerticalSlider(Rect rect, std::string_view name, float value, float top, float bottom);
/// A click selects the whole text.
std::string TextField(Rect rect, std::string_view name, std::string text, const Style& style = Skin().label);

/// Something that the latest frame drew.
struct Item {
    enum class Kind { Label, Box, Control };

    Kind kind;
    std::string text;  ///< Or name.
    Rect area;         ///< In the pixels of `Screen`, y up.
};

/// In the order of drawing.
const std::vector<Item>& Items();
/// The topmost box or control at a point of `Screen`, or null.
const Item* HitTest(Vec2 screenPoint);

/// The frame's step before drawing. It costs nothing in a scene without panels.
void RunPass();

}  // namespace Gui
}  // namespace Brimo
