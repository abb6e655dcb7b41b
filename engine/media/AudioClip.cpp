/*
 * Builds clips from asset addresses, taking the length from the file's header and falling back to
 * 0 when none can be read.
 */
#include "engine/media/AudioClip.h"

#include "engine/io/AssetLoader.h"
#include "engine/media/WavFile.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::FromAsset(std::string address) {
    float length = 0;
    if (const auto file = AssetLoader::Resolve(address)) {
        length = WavFile::ReadSeconds(*file).value_or(0.0f);
    }
    return Create(std::move(address), length);
}

}  // namespace Engine
