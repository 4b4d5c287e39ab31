#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>

class Tracked;

// How Ref<From>::As casts its target; components have their own (Component.h), which costs what Component::As costs.
template <class To, class From>
To* CastTo(Tracked* target) {
    return dynamic_cast<To*>(target);
}

// What a Tracked and its Refs share; it outlives the target for as long as any Ref does.
struct Lifeline {
    Tracked* target;
    int holders = 1;

    static Lifeline* Hold(Lifeline* line) {
        if (line)
            ++line->holders;
        return line;
    }
    static void Drop(Lifeline* line) {
        if (line && --line->holders == 0)
            delete line;
    }
};

// The base of everything that a Ref can point at. A copy is a new thing: Refs stay with the original.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment): copies nothing
    virtual ~Tracked() { ExpireRefs(); }

    // Empties every Ref made so far.
    void ExpireRefs() {
        if (lifeline)
            lifeline->target = nullptr;
        Lifeline::Drop(std::exchange(lifeline, nullptr));
    }

private:
    template <class>
    friend class Ref;

    Lifeline* HoldLifeline() {
        if (!lifeline)
            lifeline = new Lifeline{this};
        return Lifeline::Hold(lifeline);
    }

    Lifeline* lifeline = nullptr;
};

struct EmptyRefError : std::logic_error {
    EmptyRefError() : std::logic_error("used an empty or destroyed reference") {}
};

// A reference that does not own: it reads as empty once its target is destroyed, and using an empty one throws.
// It can be stored, copied, tested and compared where T is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : lifeline(target ? static_cast<Tracked*>(target)->HoldLifeline() : nullptr) {}
    Ref(const Ref& other) : lifeline(Lifeline::Hold(other.lifeline)) {}
    Ref(Ref&& other) noexcept : lifeline(std::exchange(other.lifeline, nullptr)) {}
    template <class Derived>
        requires(!std::same_as<Derived, T>) && std::convertible_to<Derived*, T*>
    Ref(const Ref<Derived>& other) : lifeline(Lifeline::Hold(other.lifeline)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(lifeline, other.lifeline);
        return *this;
    }
    ~Ref() { Lifeline::Drop(lifeline); }

    explicit operator bool() const { return Target() != nullptr; }
    T* Get() const { return static_cast<T*>(Target()); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Target())
            throw EmptyRefError();
        return Get();
    }

    // Empty when the target is not a Derived.
    template <class Derived>
    Ref<Derived> As() const {
        return CastTo<Derived, T>(Target());
    }

    // By identity; all empty references are equal.
    template <class Other>
    bool operator==(const Ref<Other>& other) const {
        return Target() == other.Target();
    }
    bool operator==(const Tracked* other) const { return Target() == other; }

private:
    template <class>
    friend class Ref;

    Tracked* Target() const { return lifeline ? lifeline->target : nullptr; }

    Lifeline* lifeline = nullptr;
};
