#pragma once

#include <string>

#include "engine/core/Event.h"

/// Events for the whole process.
namespace Brimo::EventManager {

using TestHandler = Callback<const std::string&, const std::string&>;
using SimpleEventHandler = Callback<>;

inline Event<const std::string&, const std::string&> OnTest;
inline Event<> OnWorldUpdated;

inline void FireTest(const std::string& testValue1, const std::string& testValue2) {
    OnTest.Raise(testValue1, testValue2);
}
inline void FireWorldUpdated() {
    OnWorldUpdated.Raise();
}

}  // namespace Brimo::EventManager
