#pragma once

#include <string>
#include <vector>

#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/ScrollRect.h"
#include "engine/canvas/controls/Toggle.h"

/// The canvas's controls in the theme's look. Each makes a child of `parent`, centred, to be placed through
/// `RectTransform::Of`.
namespace Brimo::Controls {

/// A box with its caption to the right.
Toggle& AddToggle(GameObject& parent, std::string name, std::string caption, float width);
InputField& AddInputField(GameObject& parent, std::string name, std::string placeholder, float width);
Dropdown& AddDropdown(GameObject& parent, std::string name, std::vector<std::string> options, float width);
/// A column that scrolls: the children of its `content` are stacked from the top, as wide as the view.
ScrollRect& AddScrollList(GameObject& parent, std::string name, Vec2 size, float spacing);

}  // namespace Brimo::Controls
