/*
 * Plays the mouse and keyboard by feeding in input and then running frames so that the game can
 * respond. `Reach` turns the path of a control into a point, and `Tap` and `Drag` work on points
 * alone.
 */
#include "drive/Hands.h"

#include "drive/Sight.h"
#include "engine/platform/Application.h"

namespace Brimo {
namespace Hands {
namespace {

/// Longer than any transition, shorter than a player's patience.
constexpr double reachSeconds = 3.0;

void SetButton(Playthrough& game, bool isDown) {
    InputFeed::SetMouseButton(0, isDown);
    game.RunFrames(2);
}

}  // namespace

void Tap(Playthrough& game, Vec2 point) {
    InputFeed::MoveMouse(point);
    SetButton(game, true);
    SetButton(game, false);
}

Vec2 Reach(Playthrough& game, std::string_view path) {
    Sight::Aim aim;
    std::optional<Vec2> before;
    // The first look never suffices, as it has no earlier point to compare with. Two looks in a
    // row must agree to within one unit, with nothing in the way at the second.
    const auto isStill = [&] {
        aim = Sight::AimAt(path);
        const auto last = std::exchange(before, aim.point);
        return aim.obstacle.empty() && last && Math::Distance(*last, aim.point) < 1.0f;
    };
    if (!game.RunUntil(isStill, reachSeconds)) {
        throw DriveFailure(fmt::format("cannot tap '{}': {}", path,
                                       aim.obstacle.empty() ? "it keeps moving" : aim.obstacle));
    }
    return aim.point;
}

void Drag(Playthrough& game, Vec2 from, Vec2 to, double seconds) {
    InputFeed::MoveMouse(from);
    SetButton(game, true);
    // At least one step, so that even a drag of zero seconds arrives at `to`.
    const int frames = std::max(Math::TruncateToInt(seconds / Engine::nominalFrame), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::MoveMouse(Math::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        game.RunFrames();
    }
    SetButton(game, false);
}

void HoldKey(Playthrough& game, KeyCode key, double seconds) {
    InputFeed::SetKey(key, true);
    game.RunSeconds(seconds);
    InputFeed::SetKey(key, false);
    game.RunFrames(2);
}

void SetInBackground(bool isInBackground) {
    // Comes before the pause, so that no input stays held down.
    if (isInBackground) InputFeed::ReleaseAll();
    Application::SetPaused(isInBackground);
}

}  // namespace Hands

}  // namespace Brimo
