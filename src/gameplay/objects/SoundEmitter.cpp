#include "gameplay/objects/SoundEmitter.h"

#include "level/Level.h"

namespace Brimo {

void SoundEmitter::Init(bool enable, bool ignoreFirst) {
    ignoreFirstCollision = firstCollision = firstAngularCollision = ignoreFirst;
    emitterEnabled = enable;
    SoundEmitterCreated.Raise(*this);
}

void SoundEmitter::HandleTrigger() {
    if (emitterEnabled) OnTriggered.Raise();
}

void SoundEmitter::DescribeFields(Fields& fields) {
    fields("type", type);
}

void SoundEmitter::OnWake() {
    Level::OnLevelInit.Add(this, [this] { Init(false, true); });
    Level::OnLevelReset.Add(this, &SoundEmitter::OnLevelReset);
    Level::OnLevelStart.Add(this, [this] { emitterEnabled = true; });
}

void SoundEmitter::OnLevelReset() {
    emitterEnabled = false;
    firstCollision = firstAngularCollision = ignoreFirstCollision;
}

}  // namespace Brimo
