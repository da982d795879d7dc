/*
 * Fills a purchase prompt with a level number and price, and hands its buy and close events to
 * callbacks that the owner supplies.
 */
#include "menus/map/BuyLevelWindow.h"

#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "foundation/text/I18NStaticString.h"
#include "ui/currency/UICoins.h"
#include "ui/items/UIButtonAngledText.h"

namespace Brimo {

void BuyLevelWindow::Init() {
    UIWindowScreen::Init();
    // Both lambdas read their callback when the event comes, not here, so SetListeners may set or
    // replace it after Init.
    OnWindowClose.Add(this, [this] { OnClose(); });
    buttonBuy->AddListener({this, [this] { OnBuy(); }});
}

void BuyLevelWindow::SetDetails(int levelID, int price) {
    labelTitle->text = Strings::Fill(I18NStaticString::DiNGuan(), {std::to_string(levelID)});
    Log::Info("labelTitle.text : {}", labelTitle->text);
    displayCoins->SetValue(std::to_string(price), false);
    displayCoins->Refresh();
    Refresh();
}

void BuyLevelWindow::SetListeners(Callback<> onBuy, Callback<> onClose) {
    OnBuy = std::move(onBuy);
    OnClose = std::move(onClose);
}

}  // namespace Brimo
