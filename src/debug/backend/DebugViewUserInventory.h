#pragma once

#include "economy/IEconomy.h"
#include "engine/scene/GameObject.h"

namespace Brimo {

/// Holds an inventory for an `Inspector` to show.
class DebugViewUserInventory : public Component {
public:
    Ref<IEconomy> economy;
    std::string userInventoryJson;

    void DescribeFields(Fields& fields) override { fields("userInventoryJson", userInventoryJson); }
};

/// Marks where the console's scene keeps the credentials.
class DebugBackendCredentials : public Component {};

}  // namespace Brimo
