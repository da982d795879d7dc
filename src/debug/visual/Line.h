#pragma once

#include "engine/render/SpriteRenderer.h"

namespace Brimo {

namespace Extensions {
constexpr Vec3 WithY(Vec3 a, float y) {
    return {a.x, y, a.z};
}
}  // namespace Extensions

/// A straight line in the xy plane: the sprite on its object, which is 2 units by 1, stretched and turned.
class Line : public Component {
public:
    void Initialise(Vec2 start, Vec2 end, float width, Color color);

    Vec2 Start() const { return startPosition; }
    Vec2 End() const { return endPosition; }
    float Width() const { return lineWidth; }
    Color GetColor() const { return lineColor; }
    void SetStart(Vec2 start);
    void SetEnd(Vec2 end);
    void SetWidth(float width);
    void SetColor(Color color);

private:
    void UpdatePosition();
    void UpdateWidth();
    void UpdateColor() { GetComponent<SpriteRenderer>()->color = lineColor; }

    Vec2 startPosition;
    Vec2 endPosition;
    float lineWidth = 0.0f;
    Color lineColor;
};

/// A pool of lines. When all are in use, the oldest is handed out again.
class LineFactory : public Component {
public:
    Ref<GameObject> lineTemplate;
    int maxLines = 50;

    void Init();
    /// Unset, with a warning, while the pool is empty.
    Ref<Line> GetLine(Vec2 start, Vec2 end, float width, Color color);
    std::vector<Ref<Line>> GetActive() const;
    /// Hides all lines.
    void Reset();

private:
    void OnStart() override {
        if (pooledLines.empty()) Init();
    }

    std::vector<Ref<Line>> pooledLines;
    std::size_t currentIndex = 0;
};

/// Draws a line while the mouse button is held.
class LineDemo : public Component {
public:
    Ref<LineFactory> lineFactory;

    void Clear();

private:
    void OnUpdate() override;

    Ref<Line> drawnLine;
};

}  // namespace Brimo
