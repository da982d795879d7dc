#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "ui/mediators/BaseMediator.h"

namespace Brimo {

/// Owns the mediators that are alive. When it ends they end with it, without their hooks.
class MediatorManager : public Object {
public:
    static std::shared_ptr<MediatorManager> Create() { return std::make_shared<MediatorManager>(); }

    /// Makes and registers a mediator.
    template <std::derived_from<BaseMediator> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(RegisterMediator(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    BaseMediator& RegisterMediator(std::unique_ptr<BaseMediator> mediator);
    /// The mediator expires now and is freed at the frame's end.
    void DeregisterMediator(const BaseMediator& mediator);

    /// The oldest mediator of exactly that class.
    template <std::derived_from<BaseMediator> T>
    Ref<T> FindMediatorWithType() const {
        for (const auto& mediator : mediatorList) {
            BaseMediator& each = *mediator;
            if (typeid(each) == typeid(T)) return static_cast<T*>(&each);
        }
        return {};
    }

    const std::vector<std::unique_ptr<BaseMediator>>& DebugGetMediators() const { return mediatorList; }

private:
    std::vector<std::unique_ptr<BaseMediator>> mediatorList;
};

}  // namespace Brimo
