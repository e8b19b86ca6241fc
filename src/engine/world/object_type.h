#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

// The first line of every object class. It registers the type and declares `Base`, the parent class. A type that the
// game's files, logs and tools know by another name registers that name: OBJECT_TYPE(LadderSlot, Actor,
// "g2_ladder_pp").
#define OBJECT_TYPE(...) TT_OBJECT_TYPE_PICK(__VA_ARGS__, TT_OBJECT_TYPE_NAMED, TT_OBJECT_TYPE_PLAIN, )(__VA_ARGS__)
#define TT_OBJECT_TYPE_PICK(first, second, third, chosen, ...) chosen
#define TT_OBJECT_TYPE_PLAIN(Name, Parent) TT_OBJECT_TYPE_NAMED(Name, Parent, #Name)
#define TT_OBJECT_TYPE_NAMED(Name, Parent, registered_name)               \
public:                                                                   \
    using Self = Name;                                                    \
    using Base = Parent;                                                  \
    const ::tt::ObjectType& type() const override { return object_type; } \
    static inline const ::tt::ObjectType object_type {                    \
        registered_name, &Parent::object_type, &::tt::make_default<Name>  \
    }

namespace tt {

class Instance;

// An object class as seen at run time. All types link themselves into one list before main() and never change.
class ObjectType {
public:
    using Factory = std::unique_ptr<Instance> (*)();

    ObjectType(std::string_view name, const ObjectType* parent, Factory factory) noexcept;
    ObjectType(const ObjectType&) = delete;
    ObjectType& operator=(const ObjectType&) = delete;

    static const ObjectType* find(std::string_view name);
    static std::vector<const ObjectType*> all();

    std::string_view name() const { return name_; }
    const ObjectType* parent() const { return parent_; }

    // True for the type itself and for its descendants.
    bool is_a(const ObjectType& ancestor) const {
        const ObjectType* type = this;
        while (type != nullptr && type != &ancestor) type = type->parent_;
        return type != nullptr;
    }

    // Nothing for a type that is abstract or needs arguments.
    std::unique_ptr<Instance> make() const;

private:
    std::string_view name_;
    const ObjectType* parent_;
    Factory factory_;
    const ObjectType* next_;
};

template <class T>
std::unique_ptr<Instance> make_default() {
    if constexpr (std::is_default_constructible_v<T>) {
        return std::make_unique<T>();
    } else {
        return nullptr;
    }
}

}  // namespace tt
