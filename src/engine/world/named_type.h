#pragma once

#include "engine/world/object_type.h"

// A whole object class that is its parent under a name of its own, by which tools and tests can tell it apart.
// A third argument registers a given name apart from the C++ one, as with OBJECT_TYPE.
#define NAMED_TYPE(Name, Parent, ...)                         \
    class Name : public Parent {                              \
        OBJECT_TYPE(Name, Parent __VA_OPT__(, ) __VA_ARGS__); \
        using Parent::Parent;                                 \
    }
