/*
 * Opens and closes the console's operation windows and copies the latest request and reply into
 * text labels. `opened` lists what is currently active, so closing needs no knowledge of which
 * operation was chosen.
 */
#include "debug/backend/OperationPanels.h"

#include "debug/backend/BackendTest.h"
#include "engine/canvas/layout/Layout.h"

namespace Brimo {
namespace {

constexpr Vec2 raceAlone{0.0f, 150.0f};

void Show(Text& label, const std::string& text) {
    // This runs on every update, so unchanged text returns early and spares the layout a rebuild.
    if (label.text == text) return;
    label.text = text;
    Layout::Rebuild(label.GetTransform());
}

}  // namespace

void OperationButtonsBehaviour::OnStart() {
    // Read at start, before `OpenSaveRace` can move the window; `OpenSaveProgress` puts it back
    // here.
    raceHome = RectTransform::Of(*windowRaceDetails).GetAnchoredPosition();
}

void OperationButtonsBehaviour::OpenSaveProgress() {
    RectTransform::Of(*windowRaceDetails).SetAnchoredPosition(raceHome);
    Open({windowInventoryDetails, windowRaceDetails, buttonOkSaveProgress});
}

void OperationButtonsBehaviour::OpenSaveRace() {
    RectTransform::Of(*windowRaceDetails).SetAnchoredPosition(raceAlone);
    Open({windowRaceDetails, buttonOkSaveRace});
}

void OperationButtonsBehaviour::Open(std::vector<Ref<GameObject>> parts) {
    // Closes the previous operation first, as its parts would otherwise stay active once `opened`
    // is replaced.
    CloseOperationWindow();
    opened = std::move(parts);
    opened.push_back(buttonCancel);
    for (const Ref<GameObject>& part : opened) part->SetActive(true);
}

void OperationButtonsBehaviour::CloseOperationWindow() {
    for (const Ref<GameObject>& part : std::exchange(opened, {})) part->SetActive(false);
}

void OperationLogBehaviour::OnUpdate() {
    if (!BackendTest::isPresent) return;
    textURL->text = BackendTest::operationUrl;
    Show(*textRequest, BackendTest::operationRequest);
    Show(*textResponse, BackendTest::operationResponse);
}

}  // namespace Brimo
