/*
 * Gives code a named function for each text it shows, in place of loose key strings. Each call
 * looks its key up afresh through Localization::Translate and returns a copy, so nothing is kept
 * here and a label has to be written again to show a different text.
 */
#pragma once

#include <string>

#include "foundation/text/Localization.h"

namespace Brimo {

/// The texts that code writes into labels, in the current language. Fill a {0} with `Strings::Fill`.
class I18NStaticString {
public:
    // Here and below the key repeats the method's name, so renaming one means renaming the other
    // and the entry in the text files. A key found in no table is returned as it is, and the label
    // would then show "DiNGuan".
    static std::string DiNGuan() { return Localization::Translate("DiNGuan"); }
    static std::string HelpTips01() { return Localization::Translate("HelpTips01"); }
    static std::string HelpTips02() { return Localization::Translate("HelpTips02"); }
    static std::string HelpTips03() { return Localization::Translate("HelpTips03"); }
    static std::string HelpTips04() { return Localization::Translate("HelpTips04"); }
    static std::string NJi() { return Localization::Translate("NJi"); }
    // Keys are matched whole, so this needs an entry of its own and does not fall back to the text
    // of "NJi".
    static std::string NJi300Size() { return Localization::Translate("NJi300Size"); }
    static std::string SpheresTitle() { return Localization::Translate("SpheresTitle"); }
    // Matching is by exact case: an entry named "start" would not be found.
    static std::string Start() { return Localization::Translate("Start"); }
    static std::string Map() { return Localization::Translate("Map"); }
    static std::string Next() { return Localization::Translate("Next"); }
    static std::string Yes() { return Localization::Translate("Yes"); }
    static std::string FinishLevel() { return Localization::Translate("FinishLevel"); }
    static std::string ImproveTime() { return Localization::Translate("ImproveTime"); }
    static std::string StartReward() { return Localization::Translate("StartReward"); }
    static std::string SelectSphere() { return Localization::Translate("SelectSphere"); }
    static std::string CheckPoint() { return Localization::Translate("CheckPoint"); }
    static std::string ChuansongSucc() { return Localization::Translate("ChuansongSucc"); }
    static std::string FinishStr() { return Localization::Translate("FinishStr"); }
    static std::string KeyNum() { return Localization::Translate("KeyNum"); }
    static std::string LoginGameCenterTitle01() { return Localization::Translate("LoginGameCenterTitle01"); }
    static std::string EnableGameCenterTitle02() {
        return Localization::Translate("EnableGameCenterTitle02");
    }
    static std::string SwitchGameCenterName01() { return Localization::Translate("SwitchGameCenterName01"); }
    static std::string SwitchGameCenterName02() { return Localization::Translate("SwitchGameCenterName02"); }
    static std::string HelpGameCenterTitle01() { return Localization::Translate("HelpGameCenterTitle01"); }
};

}  // namespace Brimo
