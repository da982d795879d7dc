/*
 * Drives the life cycle the builders share. While editing, a start constructs what is not yet
 * constructed, and updates carry out requests; in a running game the start applies the settings
 * and removes the builder. Constructing ends by requesting a refresh, and a refresh does nothing
 * until `constructed` is set.
 */
#include "ui/builders/UXItem.h"

#include "engine/assets/Resources.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"

namespace Brimo {
namespace {
const StaticReset reset(UXItem::refreshOnUpdate);
}

void UXItem::OnStart() {
    if (Application::IsPlaying()) {
        Refresh();
        Scene::Destroy(this);
    } else if (!constructed) {
        Construct();
    }
}

void UXItem::OnUpdate() {
    autoRefresh = refreshOnUpdate;
    // The order lets one update clean, rebuild and refresh, since `Construct` raises `doRefresh`
    // just before it is tested. Each request is cleared before its work starts, so one raised
    // meanwhile is not lost.
    if (std::exchange(doClean, false)) Clean();
    if (std::exchange(doConstruct, false)) Construct();
    if (std::exchange(doRefresh, false)) Refresh();
    if (refreshOnUpdate) Refresh();
}

void UXItem::Construct() {
    targetItem =
        autoCreateTargetItem ? Ref<UIItem>(GetOrAddComponent_<UIItem>(*this)) : GetComponent<UIItem>();
    doRefresh = constructed = true;
}

void UXItem::Refresh() {
    if (!constructed) return;
    ApplySettings();
    // Without a target the settings are still applied, but nothing is laid out and the scale stays
    // as it is.
    if (!targetItem) return;
    targetItem->Refresh();
    const Vec3 scale = GetTransform().GetLocalScale();
    // Snaps the scale to whole numbers: 0.98 becomes 1 and a mirroring -1 stays, but 0.4 would
    // collapse to 0.
    GetTransform().SetLocalScale({Math::Round(scale.x), Math::Round(scale.y), Math::Round(scale.z)});
}

bool UXItem::NameIfUnnamed(std::string name) {
    if (GetName() != defaultName) return false;
    GetGameObject().name = std::move(name);
    return true;
}

RectTransform& UXItem::FindOrCreateChild(const std::string& name) {
    const Ref<Transform> child = GetTransform().Find(name);
    return RectTransform::Of(child ? child->GetGameObject() : GetGameObject().AddChild<RectTransform>(name));
}

Image& UXItem::FindOrCreateImage(const std::string& name) {
    return GetOrAddComponent_<Image>(FindOrCreateChild(name));
}

Text& UXItem::FindOrCreateLabel(const std::string& name, const std::string& fontPath) {
    Text& label = GetOrAddComponent_<Text>(FindOrCreateChild(name));
    label.font = Resources::Load<Font>(fontPath);
    return label;
}

void UXItem::Strip(std::vector<ComponentKind> kept) {
    // Builders are spared so that this one outlives its own cleaning and can construct again.
    kept.push_back(IsKindOf<UXItem>);
    Utils::DestroyAllComponents(GetGameObject(), true, kept);
    constructed = false;
}

void UXItem::StripWithChildren(std::vector<ComponentKind> kept) {
    // Walks a copy, because destroying a child changes the list of children.
    for (const Ref<Transform>& child : GetTransform().CopyChildren())
        Scene::DestroyImmediate(child->GetGameObject());
    Strip(std::move(kept));
}

}  // namespace Brimo
