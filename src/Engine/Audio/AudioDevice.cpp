/*
 * Looks for a provided device on every call and falls back to the silent one.
 */
#include "Engine/Audio/AudioDevice.h"

#include "Engine/Audio/SilentAudioDevice.h"
#include "Engine/Core/Service.h"

AudioDevice& Audio() {
    AudioDevice* provided = FindService<AudioDevice>();
    return provided ? *provided : Service<SilentAudioDevice>();
}
