#pragma once

#include "content/ui/UiKit.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"

namespace Brimo {

/// The plain parts of the tools' canvases. Unlike the game's, they are silent and never translated.
namespace DebugKit {

inline constexpr float buttonHeight = 44.0f;
inline constexpr float margin = 12.0f;

/// Makes an overlay of an object that has a `RectTransform`.
Canvas& AddOverlay(GameObject& object, int sortingOrder = 0);
/// A dark plate that keeps the pointer from what lies under it.
Image& Plate(const Component& parent, std::string name, const UiKit::Place& place,
             Color color = Theme::panel.WithAlpha(0.94f));
/// Named after its text.
Button& TextButton(const Component& parent, const std::string& text, const UiKit::Place& place,
                   Callback<> onClick);
Text& Caption(const Component& parent, std::string name, std::string text, const UiKit::Place& place,
              float size = Theme::smallSize);

/// Puts a control that `Controls` made in its place, at its own size.
template <class T>
T& Put(T& control, Vec2 position, Vec2 anchor = Anchor::topLeft) {
    RectTransform& rect = RectTransform::Of(control);
    rect.Place(anchor, position, rect.GetSize());
    return control;
}

}  // namespace DebugKit

}  // namespace Brimo
