#pragma once

#include "services/KelvorUtils.h"
#include "services/views/KelvorView.h"

namespace Brimo {

/// Points to the publisher's web site.
class FollowUsView : public KelvorView<FollowUsView> {
public:
    static void Show() { Open(); }

    void OpenKelvorURL() { KelvorUtils::OpenKelvorURL(); }
    void OnOK() { Close(); }
};

/// For a button that opens the publisher's privacy policy.
class PrivacyPolicyButton : public Component {
public:
    void ClickPrivacyPolicy() {
        Log::Info("隐私链接按钮点击了");
        KelvorUtils::OpenPrivacyURL();
    }
};

}  // namespace Brimo
