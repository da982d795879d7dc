/*
 * Draws a corner button and, while the menu is open, a box over the screen with the derived
 * class's menu on it. A press flips isOpen and then calls OnOpenChanged; the menu isn't drawn in
 * that same pass. Sizes rest on the unit that OnStart works out.
 */
#include "debug/services/CornerMenu.h"

#include "engine/platform/Screen.h"
#include "standins/StandInPanel.h"

namespace Brimo {

void CornerMenu::OnStart() {
    // Kept as a whole number: a height of 1080 gives 10, which makes a menu button 700 by 100.
    uiUnit = Screen::Height() / 100;
}

bool CornerMenu::MenuButton(int x, int y, std::string_view text) const {
    const auto unit = static_cast<float>(uiUnit);
    return Gui::Button(
        {static_cast<float>(x) * unit, static_cast<float>(y) * unit, 70.0f * unit, 10.0f * unit}, text);
}

void CornerMenu::OnGui() {
    // The store and the ads lie over the game, as they would on a phone.
    if (StandInPanel::Live()) return;

    Gui::Styles& skin = Gui::Skin();
    skin.button.fontSize = skin.label.fontSize = skin.box.fontSize =
        static_cast<float>(Screen::Height() / 30);
    skin.button.isBold = true;
    skin.label.alignment = TextAlignment::Top;

    const Vec2 screen = Screen::Size();
    // With a unit of 10 the side is 100, so the button of row 1 sits 100 below the top while
    // closed and at 0 while open.
    const auto side = static_cast<float>(10 * uiUnit);
    if (isOpen) Gui::Box({0.0f, 0.0f, screen.x, screen.y});
    if (Gui::Button({screen.x - side, isOpen ? 0.0f : side * static_cast<float>(row), side, side},
                    isOpen ? "X" : caption)) {
        isOpen = !isOpen;
        OnOpenChanged();
    } else if (isOpen) {
        DrawMenu();
    }
}

}  // namespace Brimo
