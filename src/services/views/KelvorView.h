#pragma once

#include "foundation/resources/ResourceHandler.h"

namespace Brimo {

/// The base of the publisher's views, which lie above the game's windows and outside their stack. There is
/// at most one of each, made from "Kelvor/<its class>" when it is shown and destroyed when it is closed.
template <class View>
class KelvorView : public Component {
public:
    /// Unset while it is not shown.
    static Ref<View> Live() { return instance; }

    static void Hide() {
        if (instance) instance->Close();
    }

protected:
    /// The live view, else a new one. Unset, with an error logged, when the template is missing.
    static Ref<View> Open() {
        if (!instance)
            instance = ResourceHandler::ComponentOf<View>(
                ResourceHandler::Instantiate("Kelvor/" + TypeName(typeid(View))));
        return instance;
    }

    /// It counts as gone at once, so that what runs next can show another.
    void Close() {
        if (instance.Get() == this) instance = nullptr;
        GetGameObject().SetActive(false);
        Scene::Destroy(GetGameObject());
    }

private:
    void OnWake() override { instance = static_cast<View*>(this); }

    static inline constinit Ref<View> instance;
};

}  // namespace Brimo
