#pragma once

#include <stdexcept>

namespace Brimo {

/// Bad input from outside (a file, a reply, an option), as opposed to a broken contract in our own code.
/// The message says what is wrong and where.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Brimo
