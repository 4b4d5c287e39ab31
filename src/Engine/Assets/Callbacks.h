#pragma once

#include <variant>
#include <vector>

#include "Engine/Core/Object.h"

struct OperationInfo;

// A list of calls that content sets up:
//
//     onClick:
//       - SoCommand_UiPanels.Open_DockMenu      # an asset's operation
//       - Panel.SetActive: false                # an object's, with an argument
//       - self.PlayAudio.Play                   # that of one of an object's components
struct Callbacks {
    using Argument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;
    struct Call {
        Ref<Object> target;
        const OperationInfo* operation = nullptr;
        Argument argument;
    };

    std::vector<Call> calls;

    // Out of line: nearly every source file holds a list, and these are slow to compile.
    Callbacks();
    Callbacks(const Callbacks&);
    Callbacks& operator=(const Callbacks&);
    ~Callbacks();

    // Runs the calls in order, skipping those whose target is gone.
    void Invoke() const;
};
