/*
 * Gives each Object a slot in one process-wide table together with that slot's current generation;
 * an id is alive while the two generations agree. Expire, which the destructor also runs, raises
 * the slot's generation, so all copies of the id die at once and the slot can serve a later
 * object.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Ref.h"

namespace Brimo {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> freeSlots;
};

/// Never destroyed, since objects held by statics die in no known order.
SlotTable& Slots() {
    static union Immortal {
        SlotTable table{};
        ~Immortal() {}
    } immortal;
    return immortal.table;
}

}  // namespace

Object::Object() {
    SlotTable& slots = Slots();
    if (slots.freeSlots.empty()) {
        slots.freeSlots.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growing the vector may move its storage, so the pointer that IsAlive reads through must
        // be renewed.
        ObjectId::generations = slots.generations.data();
    }
    id.slot = slots.freeSlots.back();
    id.generation = slots.generations[id.slot];
    slots.freeSlots.pop_back();
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    // The destructor may follow an explicit Expire; a second pass would free the slot twice.
    if (!IsAlive()) return;
    SlotTable& slots = Slots();
    // A generation that wraps to 0 retires its slot, since further reuse would repeat old ids.
    if (++slots.generations[id.slot] != 0) slots.freeSlots.push_back(id.slot);
}

std::string QualifiedTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string name = QualifiedTypeName(type);
    const std::size_t scope = name.find("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowDeadReference(const std::type_info& pointerType, bool wasSet) {
    throw DeadReference((wasSet ? "Used a destroyed " : "Used an unset ") + TypeName(pointerType));
}

}  // namespace Brimo
