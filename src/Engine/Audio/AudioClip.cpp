/*
 * Makes clips on demand from the wave files in the data folder's "sound" folder.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Assets/Describe.h"

namespace {

std::unique_ptr<Asset> LoadClip(const std::string& name) {
    const std::filesystem::path file = Service<ContentFiles>().DataFolder() / "sound" / (name + ".wav");
    // Null tells the caller that no such clip exists.
    if (name.find('/') != std::string::npos || !std::filesystem::exists(file))
        return nullptr;
    return std::make_unique<AudioClip>(file);
}

} // namespace

DESCRIBE(AudioClip, Asset) {
    type.LoadWith(LoadClip);
}
