/*
 * Reads a version 4 text over the version 4 defaults, which the constructor has already loaded.
 */
#include "economy/save/v4_UserInventory.h"

namespace Brimo::BrimoV4 {

v4_UserInventory v4_UserInventory::CreateInstance(const std::string& json, bool isSecured) {
    v4_UserInventory inventory;
    inventory.Load(json, isSecured);
    return inventory;
}

void v4_UserInventory::DescribeOwnFields(Fields& fields) {
    fields("adsRemoved", adsRemoved);
    fields("playerName", playerName);
    fields("lastUsedSphereIndex", lastUsedSphereIndex);
    fields("spheresCount", spheresCount);
}

void v4_UserInventory::Read(const std::string& json, int textVersion) {
    // Version 5 sets the flag and changes nothing else. Version 3 leaves the flag clear and the
    // defaults in place.
    nonconvertible = textVersion > classVersion;
    if (textVersion == classVersion) Overwrite(json);
}

}  // namespace Brimo::BrimoV4
