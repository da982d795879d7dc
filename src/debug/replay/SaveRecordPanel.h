#pragma once

#include "engine/scene/GameObject.h"

namespace Brimo {

class Button;
class Text;

/// Offers to play or to save a run that has just been recorded.
class SaveRecordPanel : public Component {
public:
    Ref<Text> textDescription;
    Ref<Button> buttonPlay;
    Ref<Button> buttonSave;

    /// A button without a callback is disabled.
    void Show(Callback<> onPlay, Callback<> onSave, std::string description);
    void Hide();
    void OnButtonPlayGameRecord() { OnPlayGameRecord(); }
    void OnButtonSaveGameRecord();

private:
    Callback<> OnPlayGameRecord;
    Callback<> OnSaveGameRecord;
};

}  // namespace Brimo
