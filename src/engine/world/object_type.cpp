/*
 * Keeps the run-time list of object types. Each constructor puts its type at the head of a chain
 * linked by next_, and find and all walk it from the newest. Where two types share a name, find
 * gives the one constructed last.
 */
#include "engine/world/object_type.h"

#include <utility>

#include "engine/world/instance.h"

namespace tt {
namespace {

// Written only while the program's constants are being initialised.
constinit const ObjectType* newest_type = nullptr;

}  // namespace

// The head is constant-initialised, so types in different source files may register in whatever
// order their constructors run.
ObjectType::ObjectType(std::string_view name, const ObjectType* parent, Factory factory) noexcept
    : name_(name), parent_(parent), factory_(factory), next_(std::exchange(newest_type, this)) {}

const ObjectType* ObjectType::find(std::string_view name) {
    const ObjectType* type = newest_type;
    while (type != nullptr && type->name_ != name) type = type->next_;
    return type;
}

std::vector<const ObjectType*> ObjectType::all() {
    std::vector<const ObjectType*> types;
    for (const ObjectType* type = newest_type; type != nullptr; type = type->next_) types.push_back(type);
    return types;
}

std::unique_ptr<Instance> ObjectType::make() const { return factory_ != nullptr ? factory_() : nullptr; }

}  // namespace tt
