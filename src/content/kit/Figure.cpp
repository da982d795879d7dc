/*
 * Builds flat shapes as signed distance functions, each kept with a box that bounds it. A few
 * shapes have a distance formula of their own; the rest are made from these by choosing corners or
 * by growing, outlining and combining. Each operation returns a new Figure whose function holds a
 * copy of the earlier one, so the figures it came from may go away. A transform leaves the inner
 * function alone and moves the asked point back into its frame instead.
 */
#include "content/kit/Figure.h"

namespace Brimo {

namespace {

Vec2 Heading(float degrees) {
    return {std::cos(degrees * Math::degToRad), std::sin(degrees * Math::degToRad)};
}

// Turns v anticlockwise by the angle of the heading, which must have length 1 or v is scaled too.
// For example, (1, 0) turned by the heading (0, 1) gives (0, 1).
Vec2 Turned(Vec2 v, Vec2 heading) {
    return {v.x * heading.x - v.y * heading.y, v.x * heading.y + v.y * heading.x};
}

float SqrDistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    // The factor is how far along a to b the point projects; beyond the ends it leaves 0..1, and
    // staying on the segment rests on Math::Lerp holding it there. Equal ends give 0 / 0.
    return Math::SqrLength(p - Math::Lerp(a, b, Math::Dot(p - a, b - a) / Math::SqrLength(b - a)));
}

// The box holds just the points, so a shape that reaches past them must be grown afterwards. An
// empty list throws at points.at(0).
Figure Spanning(const std::vector<Vec2>& points, std::function<float(Vec2)> distance) {
    Figure figure{std::move(distance), points.at(0), points.at(0)};
    for (const Vec2& point : points) {
        figure.min = glm::min(figure.min, point);
        figure.max = glm::max(figure.max, point);
    }
    return figure;
}

}  // namespace

Figure Figure::Circle(Vec2 center, float radius) {
    return {[=](Vec2 p) { return Math::Distance(p, center) - radius; }, center - radius, center + radius};
}

// A polygon, so between corners the edge runs up to about 0.2% of the radius inside the true
// curve. As 48 is a multiple of 4, corners fall on both axes and the box has the full radii.
Figure Figure::Oval(Vec2 center, Vec2 radii) {
    constexpr int corners = 48;
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = 2.0f * Math::pi * static_cast<float>(i) / corners;
        outline.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radii);
    }
    return Polygon(std::move(outline));
}

Figure Figure::Box(Rect rect, float cornerRadius) {
    const auto distance = [=](Vec2 p) {
        // How far the point lies beyond the box shrunk by the corner radius. In a 2 by 2 box with
        // radius 0.5, a point 2 to the right of the centre has out = (1.5, -0.5) and distance 1.5
        // - 0.5 = 1. The radius must not exceed half the shorter side.
        const Vec2 out = glm::abs(p - rect.Center()) - rect.Size() * 0.5f + cornerRadius;
        return Math::Length(glm::max(out, 0.0f)) + std::min(std::max(out.x, out.y), 0.0f) - cornerRadius;
    };
    return {distance, rect.Min(), rect.Max()};
}

Figure Figure::Polygon(std::vector<Vec2> corners) {
    return Spanning(corners, [corners](Vec2 p) {
        float nearest = std::numeric_limits<float>::max();
        bool isInside = false;
        // Starting from the last corner closes the outline.
        Vec2 a = corners.back();
        for (const Vec2& b : corners) {
            nearest = std::min(nearest, SqrDistanceToSegment(p, a, b));
            // Counts the sides crossed by a ray towards +x; an odd count means inside, whichever
            // way the corners run. Comparing the two heights first counts a shared corner once and
            // keeps the division from meeting a level side.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y))
                isInside = !isInside;
            a = b;
        }
        return isInside ? -std::sqrt(nearest) : std::sqrt(nearest);
    });
}

Figure Figure::Star(Vec2 center, float radius, float innerRadius, int points) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * points; ++i)
        corners.push_back(center +
                          Heading(90.0f + 180.0f * i / points) * (i % 2 == 0 ? radius : innerRadius));
    return Polygon(std::move(corners));
}

Figure Figure::Regular(Vec2 center, float radius, int corners) {
    // The inner corners lie on the middles of the straight sides: for a square of radius 1 they
    // are at cos 45° = 0.707.
    return Star(center, radius, radius * Heading(180.0f / corners).x, corners);
}

Figure Figure::Line(std::vector<Vec2> points, float width) {
    const auto distance = [points](Vec2 p) {
        // Starting from the first point lets a single point give a round dot.
        float nearest = Math::SqrLength(p - points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            nearest = std::min(nearest, SqrDistanceToSegment(p, points[i - 1], points[i]));
        return std::sqrt(nearest);
    };
    return Spanning(points, distance).Grown(width * 0.5f);
}

Figure Figure::Ring(Vec2 center, float radius, float width) {
    return Circle(center, radius).Outline(width);
}

Figure Figure::Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, float width) {
    // Turns the arc so that its middle lies on +x; folding y then leaves one end to test. For 0 to
    // 90 degrees, both ends land at 45. The order of the two angles does not matter, and the span
    // may be up to 360.
    const Vec2 toMiddle = Heading(-0.5f * (fromDegrees + toDegrees));
    const Vec2 end = Heading(0.5f * std::abs(toDegrees - fromDegrees));
    const auto distance = [=](Vec2 p) {
        Vec2 q = Turned(p - center, toMiddle);
        q.y = std::abs(q.y);
        // True while the point's angle is within half the span; past that, the nearest spot is the
        // arc's end.
        return q.x * end.y >= q.y * end.x ? std::abs(Math::Length(q) - radius)
                                          : Math::Distance(q, end * radius);
    };
    return Figure{distance, center - radius, center + radius}.Grown(width * 0.5f);
}

Figure Figure::Grown(float amount) const {
    return {[amount, inner = distance](Vec2 p) { return inner(p) - amount; }, min - amount, max + amount};
}

Figure Figure::Outline(float width) const {
    // Dropping the sign makes the old edge the only place at 0, so the line lies half inside and
    // half outside it.
    return Figure{[inner = distance](Vec2 p) { return std::abs(inner(p)); }, min, max}.Grown(width * 0.5f);
}

Figure Figure::Moved(Vec2 offset) const {
    return {[offset, inner = distance](Vec2 p) { return inner(p - offset); }, min + offset, max + offset};
}

Figure Figure::Rotated(Vec2 pivot, float degrees) const {
    std::vector<Vec2> corners{min, max, {min.x, max.y}, {max.x, min.y}};
    for (Vec2& corner : corners) corner = pivot + Turned(corner - pivot, Heading(degrees));
    // The new box surrounds the turned old box, so it can be loose: a unit square turned by 45
    // degrees gets a box 1.41 wide, and further turns widen it again.
    return Spanning(corners, [pivot, back = Heading(-degrees), inner = distance](Vec2 p) {
        return inner(pivot + Turned(p - pivot, back));
    });
}

Figure Figure::Scaled(Vec2 pivot, float factor) const {
    return {
        [pivot, factor, inner = distance](Vec2 p) { return inner(pivot + (p - pivot) / factor) * factor; },
        pivot + (min - pivot) * factor, pivot + (max - pivot) * factor};
}

Figure Figure::operator|(const Figure& other) const {
    return {[a = distance, b = other.distance](Vec2 p) { return std::min(a(p), b(p)); },
            glm::min(min, other.min), glm::max(max, other.max)};
}

Figure Figure::operator&(const Figure& other) const {
    // Outside a corner where the two edges cross, this is less than the true distance, so growing
    // the result keeps that corner sharp. Figures whose boxes do not overlap give a box with min
    // beyond max.
    return {[a = distance, b = other.distance](Vec2 p) { return std::max(a(p), b(p)); },
            glm::max(min, other.min), glm::min(max, other.max)};
}

Figure Figure::operator-(const Figure& other) const {
    // Negating b turns it inside out. Taking away cannot enlarge a figure, so its own box still
    // holds.
    return {[a = distance, b = other.distance](Vec2 p) { return std::max(a(p), -b(p)); }, min, max};
}

}  // namespace Brimo
