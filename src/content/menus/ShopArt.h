#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace Brimo {

class Painter;

enum class CardLook { Normal, Selected, Disabled };

/// The background of an offer, 228 x 372 units.
std::shared_ptr<Sprite> CardSprite(CardLook look);
/// Ever more coins for packs 0 to 3, 200 x 160 units.
std::shared_ptr<Sprite> CoinPackSprite(int packIndex);
/// The same heap, into another picture, from its lower left corner.
void PaintCoinHeap(Painter& picture, Vec2 corner, int packIndex);

void RegisterShopArt();

}  // namespace Brimo
