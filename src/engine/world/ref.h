#pragma once

#include <concepts>
#include <memory>

namespace tt {

// Where an instance is in its life. References share this record, so it outlasts the instance.
enum class Life {
    alive,
    kept,       // waiting in a room that was left but not discarded
    destroyed,  // no longer counts, but can be read until the frame ends
    freed,
};

[[noreturn]] void throw_dead_reference();

// How instances hold each other. False once the instance is destroyed; following it after that frame throws.
template <class T>
class Ref {
public:
    Ref() = default;

    template <std::derived_from<T> U>
    Ref(U* instance) : instance_(instance), life_(instance != nullptr ? instance->life() : nullptr) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : instance_(other.readable() ? other.instance_ : nullptr), life_(other.life_) {}

    explicit operator bool() const { return life_ && *life_ == Life::alive; }
    T* get() const { return *this ? instance_ : nullptr; }

    T* operator->() const {
        if (!readable()) throw_dead_reference();
        return instance_;
    }
    T& operator*() const { return *operator->(); }

    // Destroys the instance if it is still there.
    void destroy() const {
        if (*this) instance_->destroy();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.life_ == b.life_; }

private:
    template <class>
    friend class Ref;

    bool readable() const { return life_ && *life_ != Life::freed; }

    T* instance_ = nullptr;
    std::shared_ptr<const Life> life_;
};

}  // namespace tt
