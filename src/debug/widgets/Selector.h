#pragma once

#include "debug/widgets/SelectorButton.h"

namespace Brimo {

/// A radio group of numbered buttons. A layout on its object places them.
class Selector : public Component {
public:
    /// In a list of spawn points, the id of the one at the finish.
    static constexpr int finishId = 1457;

    void AddButton(SelectorButton& button);
    /// Adds buttons with the ids 0 to `count` - 1.
    void AddButtons(int count, const SelectorButton::ButtonSelected& onSelected, int offsetDisplayValue = 1);
    /// Adds buttons that show their ids, as `Level::GetSpawnpointByNumber_Debug` takes them: 0 for the start
    /// and 1 to `spawnpoints` for the spawnpoints, and then `finishId` on one named after the last.
    void AddSpawnButtons(int spawnpoints, const SelectorButton::ButtonSelected& onSelected);
    void RemoveChildren();

    /// The first button with that id; none if there is no such button.
    void Select(int id);
    void DeselectAll();
    /// The selected button's id, or -1.
    int GetSelectedIndex() const { return selectedIndex; }

private:
    SelectorButton& AddNumbered(int index, const SelectorButton::ButtonSelected& onSelected,
                                int offsetDisplayValue);

    std::vector<Ref<SelectorButton>> buttons;
    int selectedIndex = -1;
};

}  // namespace Brimo
