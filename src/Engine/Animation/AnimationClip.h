#pragma once

#include <vector>

#include "Engine/Animation/Ease.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Assets/Node.h"

// Keys on fields and calls at set times, for whatever object plays it; docs/animation.md shows the notation. Names and
// values stay as they were written until an AnimationRig reads them for one particular object.
class AnimationClip : public Asset {
public:
    struct Key {
        float time = 0;
        // Of the way to this key.
        Ease ease = Ease::Linear;
        Node value;
    };
    struct Track {
        // Its key names the field.
        Node definition;
        std::vector<Key> keys;
    };

    // For the keys that name none.
    Ease ease = Ease::InOutSine;
    bool loop = false;
    // Seconds; at least up to its last key or event.
    float length = 0;
    std::vector<Track> tracks;
    // Their values are callback lists.
    std::vector<Key> events;

    void Validate() const override;
};
