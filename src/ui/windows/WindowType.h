/*
 * Tells windows apart for the underlay's darkness and the public open and close events.
 */
#pragma once

namespace Brimo {

enum class WindowType { Unknown, Dialog, Info, Bubble, Screen };

}  // namespace Brimo
