/*
 * Fills in the sign-in help, whose texts differ between a first sign-in and a change of account.
 * Init writes the part that stays the same, and SetDetails picks the rest each time.
 */
#include "menus/account/HelpGameCenterWindow.h"

#include "engine/canvas/Text.h"
#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "foundation/text/I18NStaticString.h"
#include "ui/items/UIButton.h"

namespace Brimo {

void HelpGameCenterWindow::Init() {
    UIWindowScreen::Init();
    buttonOk->AddListener({this, [this] { Hide(false); }});
    // The player may have started the game on another folder than the usual one.
    const std::string folder = Application::DataFolder().string();
    // Written once, as it depends on neither mode.
    descriptionLabel1->text =
        Strings::Fill(I18NStaticString::HelpGameCenterTitle01(), {"iPhone", Text::Escape(folder)});
}

void HelpGameCenterWindow::SetDetails(bool showSwitchAccount) {
    using Texts = I18NStaticString;
    // The first and last labels change together, so both are set on each call and no text of the
    // other mode is left behind.
    descriptionLabel0->text =
        showSwitchAccount ? Texts::SwitchGameCenterName01() : Texts::LoginGameCenterTitle01();
    descriptionLabel3->text =
        showSwitchAccount ? Texts::SwitchGameCenterName02() : Texts::EnableGameCenterTitle02();
}

}  // namespace Brimo
