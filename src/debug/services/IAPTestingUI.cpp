/*
 * Offers purchases of a few products through the IAP wrapper and logs their outcomes. Opening the
 * menu subscribes two handlers to the wrapper's event and closing it removes them, so an outcome
 * that arrives while it is closed isn't logged here.
 */
#include "debug/services/IAPTestingUI.h"

#include "services/store/IAPWrapper.h"

namespace Brimo {
namespace {

void logDebugMessage(std::string_view messageString) {
    Log::Info("IAP WRAPPER: IAP TESTING UI: {}", messageString);
}

void LogOutcome(IAPProductType productType, IAPPurchaseResult result, std::string_view listener) {
    logDebugMessage(
        fmt::format("purchased {} result {} {}", EnumName(productType), EnumName(result), listener));
}

}  // namespace

void IAPTestingUI::DrawMenu() {
    using enum IAPProductType;
    // The first entry spells out std::pair so that the list's element type can be deduced; the
    // braced entries are then converted to it.
    for (const auto& [y, product] : {std::pair(1, Diamonds1), {12, RemoveAds}, {23, Undefined}}) {
        if (MenuButton(1, y, "Purchase " + EnumName(product)))
            IAPWrapper::Instance()->PurchaseProduct(product);
    }
}

// Called after the open state has flipped, so IsOpen gives the new state: true subscribes, false
// unsubscribes.
void IAPTestingUI::OnOpenChanged() {
    auto& outcome = IAPWrapper::Instance()->IAPPurchaseProductEventHandler;
    for (const auto handler :
         {&IAPTestingUI::IAPPurchaseProductHandler, &IAPTestingUI::IAPPurchaseProductHandlerEco})
        IsOpen() ? outcome.Add(this, handler) : outcome.Remove(this, handler);
}

void IAPTestingUI::IAPPurchaseProductHandler(IAPProductType productType, IAPPurchaseResult result) {
    // The closing words are what tells the two handlers apart in the log.
    LogOutcome(productType, result, "UI event!");
}

void IAPTestingUI::IAPPurchaseProductHandlerEco(IAPProductType productType, IAPPurchaseResult result) {
    LogOutcome(productType, result, "Economy event!");
}

}  // namespace Brimo
