#pragma once

namespace Brimo::FrameRate {

/// Frames a second at which the game's feel was tuned. What was tuned as so much each frame is here turned
/// into so much each 1/60 s, so that the game plays alike at any frame rate. For a frame of exactly 1/60 s
/// every operation gives back what it was given, to the bit, so nothing that the game does at 60 frames a
/// second changes.
inline constexpr float tunedRate = 60.0f;

/// How many frames at the tuned rate `seconds` make.
inline float Frames(float seconds) {
    return seconds * tunedRate;
}
/// This frame's game time in tuned frames; inside a fixed step, that step's.
float Frames();
/// This frame's real time in tuned frames.
float UnscaledFrames();
/// Frames a second, were all as long in real time as this one.
float Current();

/// A factor applied once in each tuned frame, over `frames` of them.
float Factor(float perFrame, float frames);
/// A share of the way to a goal (a blend's weight) covered in each tuned frame, over `frames` of them.
float Share(float perFrame, float frames);
/// A change counted once in each tuned frame (a step, a limit on one), over `frames` of them.
inline float Step(float perFrame, float frames) {
    return perFrame * frames;
}
/// A change measured over `frames`, as it would be over one tuned frame.
float PerFrame(float change, float frames);
/// A speed that keeps `perFrame` of itself in each tuned frame covers the distance of its first tuned frame,
/// then of its second, and so on. Of speed × time, the share that it covers in `frames`, so that it travels
/// as far in all at any frame rate.
float CoastShare(float perFrame, float frames);

/// Whether at most `frames` tuned frames of real time have passed since the unscaled time `since`.
bool IsWithin(double since, int frames);

}  // namespace Brimo::FrameRate
