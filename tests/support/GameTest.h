#pragma once

#include "content/Content.h"
#include "support/EngineTest.h"

namespace Brimo {

/// An engine test with the game's content registered.
class GameTest : public EngineTest {
protected:
    GameTest() { RegisterContent(); }

    void Restart() {
        EngineTest::Restart();
        RegisterContent();
    }
};

}  // namespace Brimo
