#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

// The first line of every object class. It registers the type and declares `Base`, the parent class. A type that the
// game's files, logs and tools know by another name registers that name: OBJECT_TYPE(LadderSlot, Actor,
// "g2_ladder_pp"). One class that several scenes know by several names takes them as data: see `TypeName`.
#define OBJECT_TYPE(...) TT_OBJECT_TYPE_PICK(__VA_ARGS__, TT_OBJECT_TYPE_NAMED, TT_OBJECT_TYPE_PLAIN, )(__VA_ARGS__)
#define TT_OBJECT_TYPE_PICK(first, second, third, chosen, ...) chosen
#define TT_OBJECT_TYPE_PLAIN(Name, Parent) TT_OBJECT_TYPE_NAMED(Name, Parent, #Name)
#define TT_OBJECT_TYPE_NAMED(Name, Parent, registered_name)                     \
public:                                                                         \
    using Self = Name;                                                          \
    using Base = Parent;                                                        \
    const ::tt::ObjectType& class_type() const override { return object_type; } \
    static inline const ::tt::ObjectType object_type {                          \
        registered_name, &Parent::object_type, &::tt::make_default<Name>        \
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

    // Nothing for a type that is abstract, needs arguments or is a `TypeName`.
    std::unique_ptr<Instance> make() const;

private:
    std::string_view name_;
    const ObjectType* parent_;
    Factory factory_;
    const ObjectType* next_;
};

// Another registered name for instances of T, under which `create(name, ...)` makes them. Finds by that name see
// only them; finds by T see them too, as if the name were a subclass of T.
//
//     const TypeName<Fruit> berry{"mg_1_berry"};
//     create(berry, at, depth, fruit's constructor arguments...);
template <class T>
class TypeName : public ObjectType {
public:
    // Not explicit, so that a table of names reads as one.
    TypeName(const char* name) noexcept : ObjectType(name, &T::object_type, nullptr) {}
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
