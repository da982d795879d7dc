/*
 * Picks the pictures of the two purchase buttons, Chinese or English, by asking
 * `KelvorUtils::IsCN`.
 */
#include "menus/MenuUI.h"

#include "engine/canvas/Image.h"
#include "services/KelvorUtils.h"

namespace Brimo {

void MenuUI::InitLocalUI() {
    removeadsImg->sprite = KelvorUtils::IsCN() ? removeadsImg_CN : removeadsImg_EN;
    restoreImg->sprite = KelvorUtils::IsCN() ? restoreImg_CN : restoreImg_EN;
}

}  // namespace Brimo
