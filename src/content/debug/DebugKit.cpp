/*
 * Builds the canvas parts that the debug tools share: a fitted overlay, a rounded plate, a button
 * and a left-aligned caption. A button is a plate with a label on it, so changes to the plate show
 * in the buttons too.
 */
#include "content/debug/DebugKit.h"

namespace Brimo {

namespace DebugKit {

Canvas& AddOverlay(GameObject& object, int sortingOrder) {
    Canvas& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.Fit();
    return canvas;
}

Image& Plate(const Component& parent, std::string name, const UiKit::Place& place, Color color) {
    Image& plate = UiKit::Picture(parent, std::move(name), ShapeSprite(UIShape::Rounded), place, color);
    plate.borderScale = 0.5f;
    plate.raycastTarget = true;
    return plate;
}

Button& TextButton(const Component& parent, const std::string& text, const UiKit::Place& place,
                   Callback<> onClick) {
    Image& plate = Plate(parent, text, place, Theme::raised);
    // The label is 8 units smaller than the plate in both directions: a button of 150 by 44 leaves
    // its text 142 by 36.
    UiKit::Label(plate, "Text", text, {{}, place.size - 8.0f}, {.size = 22.0f});
    Button& button = plate.GetGameObject().AddComponent<Button>();
    button.OnClick.Add(std::move(onClick));
    return button;
}

Text& Caption(const Component& parent, std::string name, std::string text, const UiKit::Place& place,
              float size) {
    return UiKit::Label(parent, std::move(name), std::move(text), place,
                        {.size = size, .alignment = TextAlignment::Left});
}

}  // namespace DebugKit

}  // namespace Brimo
