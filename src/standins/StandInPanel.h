#pragma once

#include <optional>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace Brimo {

/// Takes the place of a screen that a phone lays over the game. Like one, it sends the game to the
/// background while it is up, and reads the input itself, whatever the game has locked.
class StandInPanel : public Component {
public:
    static constexpr const char* templatePath = "StandIns/Panel";

    struct Content {
        std::string title;
        std::string headline;
        std::string note;
        std::string cancelLabel;
        /// Empty: no such button.
        std::string acceptLabel = {};
        /// If set, the panel accepts by itself after this long.
        std::optional<float> seconds = {};
    };

    Ref<Text> title;
    Ref<Text> headline;
    Ref<Text> note;
    Ref<RectTransform> acceptButton;
    Ref<RectTransform> cancelButton;
    /// Fills its parent, the track, as the time passes.
    Ref<RectTransform> progress;

    /// `onClosed` comes exactly once, after the game has resumed, with whether the panel was accepted. While
    /// another panel is up it comes at once, with false.
    static void Show(const Content& content, Callback<bool> onClosed);
    /// Unset while none is up.
    static Ref<StandInPanel> Live();

private:
    void OnUpdate() override;
    /// The button that a finger has just been lifted from, having also landed on it.
    Ref<RectTransform> ClickedButton();
    Ref<RectTransform> ButtonAt(Vec2 screenPoint) const;
    void Close(bool isAccepted);

    Callback<bool> onClosed;
    std::optional<float> duration;
    double shownAt = 0.0;
    int shownInFrame = 0;
    Ref<RectTransform> pressedButton;
};

}  // namespace Brimo
