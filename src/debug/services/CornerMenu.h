#pragma once

#include "engine/gui/Gui.h"

namespace Brimo {

/// A button at the screen's right edge that opens a menu over the whole screen.
class CornerMenu : public GuiComponent {
public:
    bool IsOpen() const { return isOpen; }

protected:
    /// `row` counts buttons down from the top right corner.
    CornerMenu(const char* caption, int row) : caption(caption), row(row) {}

    /// The place is in hundredths of the screen's height.
    bool MenuButton(int x, int y, std::string_view text) const;

private:
    virtual void DrawMenu() = 0;
    virtual void OnOpenChanged() {}

    void OnStart() override;
    void OnGui() override;

    const char* caption;
    int row;
    int uiUnit = 0;
    bool isOpen = false;
};

}  // namespace Brimo
