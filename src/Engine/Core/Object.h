#pragma once

#include <exception>
#include <string>

#include "Engine/Core/Ref.h"

// Whatever content can describe: a game object, a component or an asset.
class Object : public Tracked {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // How the log names it.
    virtual std::string DebugName() const = 0;

    // Called once content has filled it and everything beside it. What it throws is reported with file and line.
    virtual void Validate() const {}

    // What its routines last as long as; null while none may run.
    virtual Tracked* RoutineScope() { return this; }
};

// The errors that the frame loop has caught in this run.
struct CaughtErrors {
    int count = 0;
    std::string last;
};

// Logs and counts an error that nobody handled.
void ReportError(const Ref<Object>& culprit, const std::exception& error);

// Runs one callback so that its failure ends only itself.
template <class Callback>
void Guarded(const Ref<Object>& culprit, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        ReportError(culprit, error);
    }
}

// See Engine/Assets/Describe.h.
template <class T>
struct Description;
