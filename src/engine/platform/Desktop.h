#pragma once

#include <string>
#include <string_view>

/// What the game shares with the programs round it.
namespace Brimo::Desktop {

/// Without a window, the clipboard is the game's own.
std::string GetClipboard();
void SetClipboard(const std::string& text);

/// Only web and mail links without control characters are.
bool IsOpenable(std::string_view url);
/// Shows a link in the player's browser or mail program; no shell sees it. Game code goes through
/// `Application::OpenUrl`.
void OpenUrl(const std::string& url);

}  // namespace Brimo::Desktop
