#pragma once

#include <concepts>
#include <cstdint>

namespace Tarnwick {

/// Anything that a `Ref` can point at. It holds a slot whose generation changes when it dies.
class Referable {
public:
    Referable();
    virtual ~Referable();

    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

private:
    friend class UntypedRef;

    struct Slot {
        std::uint32_t generation = 0;
        Slot* nextFree = nullptr;
    };

    static inline Slot* firstFree = nullptr;
    Slot* slot;
};

/// The part of `Ref` that is the same for every type. Only the content loader uses it directly.
class UntypedRef {
public:
    /// `typedTarget` is the address of `target` as the type that the `Ref` names.
    void Bind(const Referable* target, void* typedTarget) {
        pointer = typedTarget;
        slot = target ? target->slot : &kNoSlot;
        generation = slot->generation;
    }

protected:
    void* Target() const { return slot->generation == generation ? pointer : nullptr; }
    [[noreturn]] static void FailEmpty();

private:
    static const Referable::Slot kNoSlot;

    void* pointer = nullptr;
    const Referable::Slot* slot = &kNoSlot;
    std::uint32_t generation = 0;
};

/// A handle that reads as empty once its target is gone. Hold one wherever a pointer would outlive the
/// call that obtained it. It converts to a plain pointer, and `T` may be only forward-declared.
template <class T>
class Ref : public UntypedRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Bind(target, target); }

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return static_cast<T*>(Target()); }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        T* target = Get();
        if (!target) FailEmpty();
        return target;
    }
};

}  // namespace Tarnwick
