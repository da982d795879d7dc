#pragma once

#include "engine/core/Callback.h"
#include "foundation/SharedData.h"
#include "ui/mediators/BaseMediator.h"

namespace Brimo {

/// Sets up what needs the player's consent: usage reporting, analytics, the store and ads.
class MediatorLoadWithConsent : public BaseMediator {
public:
    /// The flow ends a moment later, and then calls `onFinishAction`.
    static Ref<MediatorLoadWithConsent> Create(SharedData& shared, Callback<> onFinishAction = {});

    MediatorLoadWithConsent(SharedData& shared, Callback<> onFinishAction)
        : shared(shared), onFinishAction(std::move(onFinishAction)) {}

private:
    void StartServices();
    void Finish();

    Ref<SharedData> shared;
    Callback<> onFinishAction;
};

}  // namespace Brimo
