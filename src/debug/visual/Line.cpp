/*
 * Stretches a sprite between two points, hands such lines out from a ring, and draws one with the
 * mouse. The setters store a value and then push it to the transform or the sprite, so the look is
 * worked out from the fields. The demo takes a line from the factory on a press and drags its end
 * until the release.
 */
#include "debug/visual/Line.h"

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"

namespace Brimo {

void Line::Initialise(Vec2 start, Vec2 end, float width, Color color) {
    startPosition = start;
    endPosition = end;
    lineWidth = width;
    UpdatePosition();
    SetColor(color);
}

void Line::SetStart(Vec2 start) {
    startPosition = start;
    UpdatePosition();
}

void Line::SetEnd(Vec2 end) {
    endPosition = end;
    UpdatePosition();
}

void Line::SetWidth(float width) {
    lineWidth = width;
    UpdateWidth();
}

void Line::SetColor(Color color) {
    lineColor = color;
    UpdateColor();
}

void Line::UpdateWidth() {
    GetTransform().SetLocalScale(Extensions::WithY(GetTransform().GetLocalScale(), lineWidth));
}

void Line::UpdatePosition() {
    const Vec2 span = endPosition - startPosition;
    Transform& transform = GetTransform();
    transform.SetLocalPosition(Vec3((startPosition + endPosition) / 2.0f, 0.0f));
    // A span of no length gives the angle 0, so a line that begins as a single point can be placed
    // too.
    transform.SetRotation(Math::AngleAxis(std::atan2(span.y, span.x) * Math::radToDeg, Dir::forward));
    // Half the length, because the sprite is 2 units wide: from (0, 0) to (3, 4) the length is 5
    // and the x scale 2.5.
    transform.SetLocalScale({Math::Length(span) * 0.5f, lineWidth, transform.GetLocalScale().z});
}

void LineFactory::Init() {
    // The list is emptied before the loop runs, so a repeated call fills a fresh one and keeps no
    // destroyed lines.
    for (const Ref<Line>& line : std::exchange(pooledLines, {})) Scene::Destroy(line->GetGameObject());
    for (int i = 0; i < maxLines; ++i)
        pooledLines.push_back(lineTemplate->Clone(&GetTransform()).GetComponent<Line>());
    Reset();
}

Ref<Line> LineFactory::GetLine(Vec2 start, Vec2 end, float width, Color color) {
    if (pooledLines.empty()) {
        Log::Warning("The line pool is empty");
        return {};
    }
    const Ref<Line> line = pooledLines[currentIndex];
    // The index moves on whether or not the next line is hidden. With 50 lines, 49 is followed by
    // 0.
    currentIndex = (currentIndex + 1) % pooledLines.size();
    line->Initialise(start, end, width, color);
    line->GetGameObject().SetActive(true);
    return line;
}

std::vector<Ref<Line>> LineFactory::GetActive() const {
    std::vector<Ref<Line>> active = pooledLines;
    std::erase_if(active, [](const Ref<Line>& line) { return !line->GetGameObject().IsActiveSelf(); });
    return active;
}

void LineFactory::Reset() {
    currentIndex = 0;
    for (const Ref<Line>& line : pooledLines) line->GetGameObject().SetActive(false);
}

void LineDemo::Clear() {
    for (const Ref<Line>& line : lineFactory->GetActive()) line->GetGameObject().SetActive(false);
}

void LineDemo::OnUpdate() {
    constexpr float width = 0.02f;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec2 point(camera->ScreenToWorldPoint(Vec3(Input::MousePosition(), 0.0f)));
    if (Input::GetMouseButtonDown(0)) drawnLine = lineFactory->GetLine(point, point, width, Colors::black);
    // The release is handled before the move, so the end stays where an earlier frame left it.
    if (Input::GetMouseButtonUp(0)) drawnLine = nullptr;
    if (drawnLine) drawnLine->SetEnd(point);
}

}  // namespace Brimo
