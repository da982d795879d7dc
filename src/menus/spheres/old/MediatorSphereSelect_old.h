#pragma once

#include "foundation/SharedData.h"
#include "ui/mediators/BaseMediator.h"

namespace Brimo {

enum class UpgradeSource_obsolete { User, Notification, Auto };

/// The flow of the previous sphere screen. The game no longer opens it.
class MediatorSphereSelect_old : public BaseMediator {
public:
    static Ref<MediatorSphereSelect_old> Create(SharedData& shared, UpgradeSource_obsolete showSource);

    explicit MediatorSphereSelect_old(SharedData& shared) : shared(shared) {}

private:
    void Init(UpgradeSource_obsolete showSource);
    void OnDestroyMediator() override;
    void ShowSkin(int skinIndex);
    void OnSkinSelected(int skinIndex);
    void OnUpgrade();
    void OnWindowClose();

    Ref<SharedData> shared;
    int currentSkinIndex = 0;
};

}  // namespace Brimo
