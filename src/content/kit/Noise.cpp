/*
 * Derives its patterns from a hash of lattice points instead of stored random state, so equal
 * arguments give equal results. Smooth and Cells scale uv to lattice units and read the hash
 * through Wrapped, whose folding of cell indices makes the patterns tile. Fractal stacks calls of
 * Smooth.
 */
#include "content/kit/Noise.h"

#include <cstdint>

namespace Brimo::Noise {

namespace {

// The remainder takes the sign of the dividend, hence the second one: with 4 cells, -1 becomes -1
// + 4 = 3, and 4 becomes 0.
float Wrapped(glm::ivec2 cell, Grid cells, int seed) {
    return Hash((cell.x % cells.x + cells.x) % cells.x, (cell.y % cells.y + cells.y) % cells.y, seed);
}

}  // namespace

float Hash(int x, int y, int seed) {
    std::uint32_t bits = x * 0x9e3779b1u + y * 0x85ebca77u + (seed + 1) * 0xc2b2ae3du;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    // Keeping 24 bits lets a float hold the number exactly, so the result stays below 1.
    return static_cast<float>(bits >> 8) / static_cast<float>(1 << 24);
}

float Smooth(Vec2 uv, Grid cells, int seed) {
    const Vec2 place = uv * Vec2(cells.x, cells.y);
    const glm::ivec2 cell = glm::floor(place);
    const Vec2 t = glm::smoothstep(0.0f, 1.0f, place - Vec2(cell));
    const auto at = [&](int x, int y) { return Wrapped(cell + glm::ivec2(x, y), cells, seed); };
    return Math::Lerp(Math::Lerp(at(0, 0), at(1, 0), t.x), Math::Lerp(at(0, 1), at(1, 1), t.x), t.y);
}

float Fractal(Vec2 uv, Grid cells, int octaves, int seed) {
    float sum = 0.0f;
    float total = 0.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        const float weight = 1.0f / static_cast<float>(1 << octave);
        sum += weight * Smooth(uv, {cells.x << octave, cells.y << octave}, seed + 101 * octave);
        total += weight;
    }
    // Four octaves weigh 1 + 0.5 + 0.25 + 0.125 = 1.875. With no octaves this would be 0 / 0.
    return sum / total;
}

Cell Cells(Vec2 uv, Grid cells, int seed) {
    const Vec2 place = uv * Vec2(cells.x, cells.y);
    std::array<std::pair<Vec2, glm::ivec2>, 9> near;
    for (int i = 0; i < 9; ++i) {
        const glm::ivec2 cell = glm::ivec2(glm::floor(place)) + glm::ivec2(i % 3 - 1, i / 3 - 1);
        const Vec2 jitter(Wrapped(cell, cells, seed), Wrapped(cell, cells, seed + 1));
        // Stored relative to the sampled point, with the centre kept 0.15 to 0.85 of the way
        // across its cell.
        near[i] = {Vec2(cell) + 0.15f + 0.7f * jitter - place, cell};
    }
    const auto [center, cell] =
        std::ranges::min(near, {}, [](const auto& entry) { return Math::SqrLength(entry.first); });
    float toEdge = 1.0f;
    for (const auto& [other, otherCell] : near) {
        // The distance from the sampled point, here the origin, to the line midway between the
        // nearest centre and another one.
        if (otherCell != cell)
            toEdge = std::min(toEdge, Math::Dot((center + other) * 0.5f, Math::Normalized(other - center)));
    }
    return {Math::Length(center), toEdge, Wrapped(cell, cells, seed + 2)};
}

}  // namespace Brimo::Noise
