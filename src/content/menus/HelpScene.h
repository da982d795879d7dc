#pragma once

#include "content/kit/Painter.h"
#include "content/menus/HelpArt.h"

namespace Brimo {

/// Paints a track over the sea as the chase camera sees it. Things are given in metres from the camera, and
/// are painted from the farthest to the nearest.
class HelpScene {
public:
    /// Gives the middle of the track, to the right, for a depth.
    using Course = float (*)(float depth);

    Painter picture;

    /// Starts with the sky and the sea. The view's middle is at `centerX` in the picture.
    HelpScene(float centerX, Course course);

    void Track(float length);
    /// Painted on the track, pointing along it.
    void Arrow(float from, float to, Color color);
    void RespawnPad(float depth);
    void Gate(float depth, Color light);
    void Finish(float depth);
    void Sphere(float depth);

    /// At a place in the picture, on no ground.
    static void Sphere(Painter& picture, Vec2 center, float radius, Color shell);

private:
    /// `side` is measured from the middle of the track.
    Vec2 Project(float side, float height, float depth) const;
    Figure Patch(float left, float right, float near, float far) const;
    Figure Upright(Rect area, float depth) const;
    Figure Disc(float depth, float radius) const;

    float centerX;
    Course course;
};

}  // namespace Brimo
