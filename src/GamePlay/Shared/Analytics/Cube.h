#pragma once

#include "Engine/Prelude.h"

// For trying out the attribution service: tracks one event on its first frame, past the recorder and its checks.
class Cube : public Component {
protected:
    void OnFirstFrame() override;
};
