#include "content/map/ArenaBackdrops.h"

#include "content/kit/Painter.h"
#include "engine/assets/Resources.h"

namespace Brimo {

namespace ArenaBackdrops {

std::shared_ptr<Sprite> Of(int) {
    return Resources::Load<Sprite>("Sprites/map/Sky");
}

void Register() {
    Resources::AddAsset("Sprites/map/Sky", [] { return Painter(4, 4, Color::Hex(0x2a86d8)).ToSprite(); });
}

}  // namespace ArenaBackdrops

}  // namespace Brimo
