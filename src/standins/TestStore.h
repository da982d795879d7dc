#pragma once

#include <memory>

#include "services/store/IStoreService.h"

namespace Brimo {

/// A store that asks, and charges nothing. Like a real one it keeps its own record of purchases, apart from
/// the game's data, and delivers again whatever the game has not confirmed.
class TestStore final : public IStoreService {
public:
    static constexpr const char* ledgerFile = "test-store.json";

    TestStore();
    ~TestStore() override;

    void Initialize(Ref<IStoreListener> listener, std::vector<ProductDefinition> products) override;
    std::vector<ProductDefinition> DefaultCatalog() const override;

private:
    class Session;

    std::vector<std::unique_ptr<Session>> sessions;
};

}  // namespace Brimo
