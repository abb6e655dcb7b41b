#pragma once
#include <memory>
#include <string>

namespace Engine {

// A sound known by its asset address ("sounds/click.wav"). The backend loads and plays the
// file; without audio output the clip is only a name and a length.
class AudioClip {
  public:
    explicit AudioClip(std::string name, float length = 0) : name_(std::move(name)) {
        SetLength(length);
    }
    static std::shared_ptr<AudioClip> Create(std::string name, float length = 0) {
        return std::make_shared<AudioClip>(std::move(name), length);
    }
    // A clip of a WAVE file in the asset folder with the length its header gives; of unknown
    // length when the file is missing, refused (outside the folder) or not a PCM WAVE file.
    static std::shared_ptr<AudioClip> FromAsset(std::string address);

    const std::string& Name() const { return name_; }
    // Seconds; 0 while unknown (a clip of unknown length counts as over after one frame).
    float Length() const { return length_; }
    void SetLength(float seconds) { length_ = seconds > 0 ? seconds : 0; }

  private:
    std::string name_;
    float length_ = 0;
};

using AudioClipRef = std::shared_ptr<AudioClip>;

}  // namespace Engine
