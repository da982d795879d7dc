#include "menus/account/HelpGameCenterWindow.h"

#include "engine/canvas/Text.h"
#include "engine/core/Strings.h"
#include "foundation/text/I18NStaticString.h"
#include "ui/items/UIButton.h"

namespace Brimo {

void HelpGameCenterWindow::Init() {
    UIWindowScreen::Init();
    buttonOk->AddListener({this, [this] { Hide(false); }});
    descriptionLabel1->text = Strings::Fill(I18NStaticString::HelpGameCenterTitle01(), {"iPhone"});
}

void HelpGameCenterWindow::SetDetails(bool showSwitchAccount) {
    using Texts = I18NStaticString;
    descriptionLabel0->text =
        showSwitchAccount ? Texts::SwitchGameCenterName01() : Texts::LoginGameCenterTitle01();
    descriptionLabel3->text =
        showSwitchAccount ? Texts::SwitchGameCenterName02() : Texts::EnableGameCenterTitle02();
}

}  // namespace Brimo
