/*
 * Fills two matching blocks, one for this device and one for the server, so that the player can
 * compare saved games. The base class does the drawing and turns the closing of the window into
 * OnCancel; the two derived windows add only their own buttons and callbacks. The choice itself is
 * handled by whoever calls SetListeners.
 */
#include "menus/account/ConflictComparisonWindow.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Strings.h"
#include "foundation/GameCommon.h"
#include "foundation/text/Localization.h"
#include "ui/currency/UICoins.h"
#include "ui/items/UIButton.h"

namespace Brimo {

void ConflictComparisonWindow::Init() {
    UIWindowScreen::Init();
    // Both derived Init methods call this one, which is what connects closing to the OnCancel they
    // set.
    OnWindowClose.Add(this, [this] { OnCancel(); });
}

void ConflictComparisonWindow::SetInventoryDetails(const ProgressSummary& onDevice,
                                                   const ProgressSummary& onServer) {
    Fill(device, onDevice);
    Fill(server, onServer);
}

void ConflictComparisonWindow::Fill(const Block& block, const ProgressSummary& progress) const {
    using Localization::Translate;
    block.dateLabel->text = progress.time.Format(Translate("%b %d, %Y  %-I:%M %p").c_str());
    // Fitted before it is escaped, so that the fitting works on the plain name and cannot cut
    // through an escape.
    block.playerNameLabel->text = Text::Escape(GameCommon::FitPlayerName(progress.name));
    block.levelLabel->text =
        Strings::Fill(Translate("Levels: <size=120%><b>{0}</b></size>"), {std::to_string(progress.level)});
    block.coinsDisplay->SetValue(std::to_string(progress.coins), false);
    block.coinsDisplay->Refresh();
    for (std::size_t i = 0; i < progress.spheres.size(); ++i) {
        Image& image = *block.spheresImages[i];
        // The enum value is the index, so the sprite list must cover each value in use: at()
        // throws for one beyond its end.
        image.sprite = spritesDuravOdadidModels.at(static_cast<std::size_t>(progress.spheres[i]));
        // A null entry switches the image off, and a later call with a sprite switches the same
        // image on again.
        image.SetEnabled(image.sprite != nullptr);
    }
}

void ConflictUserChangeWindow::Init() {
    ConflictComparisonWindow::Init();
    buttonOk->AddListener({this, [this] { OnOk(); }});
    buttonAccount->AddListener({this, [this] { OnAccount(); }});
}

void ConflictUserChangeWindow::SetListeners(Callback<> onOk, Callback<> onAccount, Callback<> onCancel) {
    OnOk = std::move(onOk);
    OnAccount = std::move(onAccount);
    OnCancel = std::move(onCancel);
}

void ConflictDeviceChangeWindow::Init() {
    ConflictComparisonWindow::Init();
    buttonKeepServer->AddListener({this, [this] { OnKeepServer(); }});
    buttonKeepDevice->AddListener({this, [this] { OnKeepDevice(); }});
}

void ConflictDeviceChangeWindow::SetListeners(Callback<> onKeepServer, Callback<> onKeepDevice,
                                              Callback<> onCancel) {
    OnKeepServer = std::move(onKeepServer);
    OnKeepDevice = std::move(onKeepDevice);
    OnCancel = std::move(onCancel);
}

}  // namespace Brimo
