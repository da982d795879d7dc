#pragma once

#include <string_view>

#include "foundation/util/SceneObjectExtensions.h"
#include "ui/items/UIItem.h"

namespace Brimo {

class Image;
class Text;

/// The base of the builders: authoring components that create an object's run-time parts, wire them and keep
/// them configured from a few settings. In a running game a builder refreshes once and removes itself.
class UXItem : public Component {
public:
    /// The name of an object that its author has not named. Only such a one gets a builder's defaults.
    static constexpr std::string_view defaultName = "GameObject";
    /// Makes every builder refresh in every update.
    static inline constinit bool refreshOnUpdate = false;

    bool autoRefresh = false;  ///< Mirrors `refreshOnUpdate`.
    bool autoCreateTargetItem = true;
    Ref<UIItem> targetItem;
    bool constructed = false;

    // Requests, each carried out once in the next update.
    bool doClean = false;
    bool doConstruct = false;
    bool doRefresh = false;

    /// An override builds its own parts first.
    virtual void Construct();
    /// Applies the settings of a constructed builder, and lays its item out.
    void Refresh();
    /// Takes the run-time parts away again.
    virtual void Clean() { constructed = false; }

    bool RunsInEditMode() const override { return true; }

protected:
    virtual void ApplySettings() {}

    /// Names an unnamed object, and says whether it was one.
    bool NameIfUnnamed(std::string name);
    RectTransform& FindOrCreateChild(const std::string& name);
    Image& FindOrCreateImage(const std::string& name);
    Text& FindOrCreateLabel(const std::string& name, const std::string& fontPath);
    /// Cleans by destroying every component but the builders and those of the kinds given.
    void Strip(std::vector<ComponentKind> kept = {});
    void StripWithChildren(std::vector<ComponentKind> kept = {});

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Brimo
