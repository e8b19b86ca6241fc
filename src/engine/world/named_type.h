#pragma once

#include "engine/world/object_type.h"

// A whole object class that is its parent under a name of its own, by which tools and tests can tell it apart.
#define NAMED_TYPE(Name, Parent)   \
    class Name : public Parent {   \
        OBJECT_TYPE(Name, Parent); \
        using Parent::Parent;      \
    }
