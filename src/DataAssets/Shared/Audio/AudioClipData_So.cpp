/*
 * Lists the clip and its settings as the asset's described fields.
 */
#include "DataAssets/Shared/Audio/AudioClipData_So.h"

#include "DataAssets/Shared/Audio/AudioSettings_So.h"
#include "Engine/Assets/Describe.h"
#include "Engine/Audio/AudioClip.h"

DESCRIBE(AudioClipData_So, Asset) {
    FIELDS(audioClip, audioSettings_So);
}
