#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

class Button;
class Image;
class Text;

/// One numbered button of a `Selector`.
class SelectorButton : public Component {
public:
    using ButtonSelected = Callback<int>;

    static constexpr const char* templatePath = "Prefabs/_Playtest/SelectorButton";

    Ref<Text> textfield;
    Ref<Button> button;
    /// The label shows the id plus this.
    int offsetDisplayValue = 1;
    Event<int> OnButtonSelected;

    /// A new one from the template, named after `index`, which is its id too.
    static SelectorButton& LoadSelectorButton(int index);

    int GetId() const { return id; }
    void SetId(int value) { id = value; }
    void Select() { Show(true); }
    void Deselect() { Show(false); }

    virtual void SetText();
    virtual void Button_OnClick() { OnButtonSelected.Raise(id); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { SetText(); }
    void Show(bool isSelected);

    Ref<Image> image;
    int id = 0;
};

/// Stands for one version of a level.
class SelectorButtonLevel : public SelectorButton {
public:
    using ButtonLevelSelected = Callback<int, int, int>;

    static constexpr const char* templatePath = "Prefabs/_Playtest/SelectorButtonLevel";

    /// With the button's id, the level's and its version.
    Event<int, int, int> OnButtonLevelSelected;

    static SelectorButtonLevel& LoadSelectorButtonLevel(int index);

    int GetLevelID() const { return levelID; }
    void SetLevelID(int value) { levelID = value; }
    int GetLevelVersion() const { return levelVersion; }
    void SetLevelVersion(int value) { levelVersion = value; }

    void SetText() override;
    void Button_OnClick() override { OnButtonLevelSelected.Raise(GetId(), levelID, levelVersion); }

private:
    int levelID = 0;
    int levelVersion = 0;
};

}  // namespace Brimo
