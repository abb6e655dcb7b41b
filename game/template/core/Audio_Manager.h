#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioSource.h"
#include "game/template/core/Sound.h"

// Plays every sound of the game by name from the authored table and keeps the one looping
// music track. Sound effects and music are muted apart (the settings' switches); both states
// are stored. One manager serves the whole run: it lives on the global object, and a second
// one is refused.
class Audio_Manager : public Engine::Component {
  public:
    std::vector<Sound> sounds;
    // The music's source (set by Init).
    Engine::Ref<Engine::AudioSource> audioSourceBG;
    bool soundMute = false;
    bool musicMute = false;
    // Start the music at a random point of its clip.
    bool playStartRandom = false;

    static inline Audio_Manager* instance = nullptr;
    static inline bool isInitialized = false;

    // Gives every entry with a clip its own audio source (its clip, volume, pitch and loop; not
    // playing on start).
    void Init();
    // The first entry of that name: a sound plays once on top of what plays (unless sound is
    // muted); the music (re)starts (unless music is muted). An unknown name does nothing.
    // A sound started less than kRepeatSeconds (real time) after the last start of the same
    // name is dropped, and so is one beyond its source's overlapping plays: thirty arrows a
    // second are heard as a steady rattle, not as noise that takes every voice.
    void play(std::string_view soundName);
    static constexpr double kRepeatSeconds = 0.06;
    // How many times each name was started (dropped and muted plays are not counted). Runs
    // without sound output count the same, so a headless run tells what a player would hear.
    const std::map<std::string, int64_t, std::less<>>& StartCounts() const { return counts_; }
    // Stops the first entry of that name; an unknown name is logged.
    void stop(std::string_view soundName);
    // The first music entry: starts it when it is not playing already / stops it. Logged when
    // the table has no music.
    void PlayMusic();
    void StopMusic();
    // The mute states from the stored sound and music switches; the music plays or stops
    // accordingly.
    void GetData();
    // Mutes or unmutes and stores the switch (1 = on).
    void SwitchStateSound(bool mute);
    void SwitchStateMusic(bool mute);

  protected:
    void OnCreate() override;
    void OnDestroyed() override;

  private:
    Sound* Find(std::string_view soundName);
    Sound* FindMusic();
    void StartMusic(Sound& music);
    void Count(const std::string& name);

    std::map<std::string, int64_t, std::less<>> counts_;
    // Real time of each sound's last start.
    std::map<std::string, double, std::less<>> lastStarts_;
};
