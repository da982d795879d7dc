/*
 * Connects the game to the desktop's clipboard and link opener. With a visible window the
 * clipboard is SDL's, otherwise a string in memory, so copying and pasting work without one. A
 * link is checked for its scheme and characters, then handed to a separate process. Failures to
 * copy or to open are logged, not returned.
 */
#include "engine/platform/Desktop.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Strings.h"
#include "engine/render/private/GlContext.h"

namespace Brimo::Desktop {

namespace {
std::string ownClipboard;
const StaticReset reset(ownClipboard);
}  // namespace

std::string GetClipboard() {
    if (!GlContext::IsVisible()) return ownClipboard;
    // SDL hands over a copy that the caller must release with `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
    if (!GlContext::IsVisible()) {
        ownClipboard = text;
    } else if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
    }
}

bool IsOpenable(std::string_view url) {
    // The byte is unsigned because as a signed `char` the bytes of non-ASCII letters would be
    // negative and count as control characters.
    return (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:")) &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
}

void OpenUrl(const std::string& url) {
    std::string program = "xdg-open";
    std::string link = Strings::Replace(url, " ", "%20");
    // The list must end with a null, and its entries must be writable, hence the local strings.
    char* const arguments[] = {program.data(), link.data(), nullptr};
    pid_t child = 0;
    // `posix_spawnp` returns the error number itself, with 0 for success. A child that did start
    // must be waited for, or it stays behind as a zombie.
    if (!IsOpenable(url) || posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return Log::Warning("Cannot open the link '{}'", url);
    // The opener may run as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace Brimo::Desktop
