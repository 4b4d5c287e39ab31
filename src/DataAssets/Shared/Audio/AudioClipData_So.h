#pragma once

#include "Engine/Prelude.h"

class AudioClip;
class AudioSettings_So;

// One sound of the game.
class AudioClipData_So : public Asset {
public:
    Ref<AudioClip> audioClip;
    // May be empty.
    Ref<AudioSettings_So> audioSettings_So;
};
