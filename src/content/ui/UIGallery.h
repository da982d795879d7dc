#pragma once

namespace Brimo {

/// A scene with each kind of window, each style of button and each widget, for looking at and for tests.
void BuildUIGallery();

}  // namespace Brimo
