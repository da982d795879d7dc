/*
 * Makes a uniquely named folder on construction and deletes it on destruction, where errors are
 * ignored because a destructor must not throw.
 */
#include "pilot/ScratchFolder.h"

#include <cstdlib>

namespace Brimo::Pilot {

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "brimo-pilot-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
    path = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Brimo::Pilot
