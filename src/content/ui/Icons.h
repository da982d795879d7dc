#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace Brimo {

/// Square pictures on one sheet. The first five have their own colours; the rest are white, to be tinted.
// clang-format off
enum class Icon {
    Coin, Star, Diamond, Energy, Ticket,
    StarPlain, StarOutline, Pause, Play, Settings, Help, Info, Exclamation, Map, Lock, Tick, Close, Plus,
    Restart, Skip, ArrowLeft, ArrowRight, ArrowUp, ArrowDown, Triangle, Sound, Mute, Music, Video, Cart, Trophy,
    User, Clock, Flag, Eye, NoAds, Mail, Sphere, Key, Pencil, Cloud, Phone, Speed, Steering, Hand, Grid, Heart,
    Box, BoxTicked, Dot,
};
// clang-format on

/// The resource "Sprites/icons/<its name in lower case>", so a text shows one by
/// <sprite="icons" name="coin">. Its native size is 64 units.
std::shared_ptr<Sprite> IconSprite(Icon icon);

void RegisterIcons();

}  // namespace Brimo
