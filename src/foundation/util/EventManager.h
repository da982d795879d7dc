/*
 * Holds two events as inline variables, so that all files including this header share the same
 * ones, and raises them through the Fire functions.
 */
#pragma once

#include <string>

#include "foundation/util/EventOf.h"

/// Events for the whole process.
namespace Brimo::EventManager {

using TestHandler = Callback<const std::string&, const std::string&>;
using SimpleEventHandler = Callback<>;

inline EventOf<TestHandler> OnTest;
inline EventOf<SimpleEventHandler> OnWorldUpdated;

inline void FireTest(const std::string& testValue1, const std::string& testValue2) {
    OnTest.Raise(testValue1, testValue2);
}
inline void FireWorldUpdated() {
    OnWorldUpdated.Raise();
}

}  // namespace Brimo::EventManager
