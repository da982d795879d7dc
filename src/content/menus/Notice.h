#pragma once

#include "content/ui/UiKit.h"

namespace Brimo {

/// The small windows: a picture, a message beside it, and buttons below.
namespace Notice {

inline constexpr float height = 340.0f;

/// Returns the message's label.
Text& Fill(UIWindowScreen& window, Icon icon, Color tint, std::string message);
/// `slot` counts button widths from the middle.
UIButtonAngledText& AddButton(UIWindowScreen& window, std::string name, std::string text, float slot = 0.0f,
                              UiKit::Style style = UiKit::Style::Primary);

}  // namespace Notice

}  // namespace Brimo
