#include "engine/backend/web/WebAudio.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include <emscripten/emscripten.h>

#include "engine/backend/draw/ImageSource.h"
#include "engine/io/DataPaths.h"
#include "engine/media/AudioCommand.h"
#include "engine/media/AudioSource.h"

namespace {

// Voices beyond this many: the oldest one-shot gives its place, as natively.
constexpr size_t kVoices = 24;

// clang-format off
// (JavaScript inside: the formatter would split its operators.)
// The page's side: one AudioContext, decoded clips by path, voices by id, and how many times
// each clip really started (by its address in the asset folder, e.g. "sounds/click.wav"; the
// music's is its compressed file), for the page's tests.
EM_JS(void, lanehold_audio_init, (), {
    if (Module.laneholdAudio)
        return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context)
        return;
    const audio = {context : new Context(), clips : {}, voices : {}, started : {}};
    Module.laneholdAudio = audio;
    const wake = function() {
        if (audio.context.state != "running")
            audio.context.resume();
    };
    for (const kind of["touchstart", "touchend", "mousedown", "keydown"]) {
        window.addEventListener(kind, wake, {capture : true});
    }
});

EM_JS(void, lanehold_audio_play,
      (int id, const char* path, const char* address, float offset, int loop, float volume), {
    const audio = Module.laneholdAudio;
    if (!audio)
        return;
    const file = UTF8ToString(path);
    const name = UTF8ToString(address);
    const voice = {gain : audio.context.createGain(), node : null, ended : false, stopped : false,
                   name : name};
    voice.gain.gain.value = volume;
    voice.gain.connect(audio.context.destination);
    audio.voices[id] = voice;
    const start = function(buffer) {
        // Before the first touch the browser holds sound back: a one-shot asked for then would
        // sound late, at the touch, so it is dropped; a loop (the music) waits for the touch.
        const held = audio.context.state != "running" && loop == 0;
        if (voice.stopped || !buffer || held) {
            voice.ended = true;
            return;
        }
        const node = audio.context.createBufferSource();
        node.buffer = buffer;
        node.loop = loop != 0;
        node.connect(voice.gain);
        node.onended = function() {
            voice.ended = true;
        };
        node.start(0, Math.min(offset, buffer.duration));
        voice.node = node;
        audio.started[name] = (audio.started[name] || 0) + 1;
    };
    let clip = audio.clips[file];
    if (!clip) {
        clip = audio.clips[file] = {buffer : null, waiting : []};
        try {
            const bytes = FS.readFile(file);
            audio.context
                .decodeAudioData(
                    bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength))
                .then(function(buffer) {
                    clip.buffer = buffer;
                    clip.waiting.splice(0).forEach(function(f) { f(buffer); });
                })
                .catch(function() {
                    console.warn("[Audio] cannot decode the clip " + file);
                    clip.failed = true;
                    clip.waiting.splice(0).forEach(function(f) { f(null); });
                });
        } catch (e) {
            clip.failed = true;
        }
    }
    if (clip.buffer || clip.failed) {
        start(clip.buffer);
    } else {
        clip.waiting.push(start);
    }
});

EM_JS(void, lanehold_audio_stop, (int id), {
    const audio = Module.laneholdAudio;
    const voice = audio && audio.voices[id];
    if (!voice)
        return;
    voice.stopped = true;
    if (voice.node) {
        try {
            voice.node.stop();
        } catch (e) {
        }
    }
    voice.gain.disconnect();
    delete audio.voices[id];
});

EM_JS(int, lanehold_audio_volume, (int id, float volume), {
    const audio = Module.laneholdAudio;
    const voice = audio && audio.voices[id];
    if (!voice || voice.ended)
        return 0;
    voice.gain.gain.value = volume;
    return 1;
});

// clang-format on

}  // namespace

namespace Engine::WebDetail {

WebAudio::WebAudio() {
    lanehold_audio_init();
}

void WebAudio::Stop(size_t index) {
    lanehold_audio_stop(voices_[index].id);
    voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(index));
}

void WebAudio::Update() {
    AudioCommandQueue::Drain([this](AudioCommand& cmd) {
        if (cmd.kind == AudioCommand::Kind::Stop || cmd.kind == AudioCommand::Kind::Start) {
            for (size_t i = voices_.size(); i-- > 0;) {
                if (voices_[i].source == cmd.source &&
                    (cmd.kind == AudioCommand::Kind::Stop || !voices_[i].once)) {
                    Stop(i);
                }
            }
            if (cmd.kind == AudioCommand::Kind::Stop) {
                return;
            }
        }
        if (!cmd.clip || !Draw::SafeAssetAddress(cmd.clip->Name())) {
            return;
        }
        if (voices_.size() >= kVoices) {
            const auto oldest =
                std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.once; });
            Stop(oldest == voices_.end() ? 0 : static_cast<size_t>(oldest - voices_.begin()));
        }
        Voice v;
        v.id = nextId_++;
        v.source = cmd.source;
        v.once = cmd.kind == AudioCommand::Kind::StartOnce;
        v.scale = v.once ? cmd.volume : 1.0f;
        std::filesystem::path file = DataPaths::AssetDir() / cmd.clip->Name();
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            file.replace_extension(".ogg");  // packed compressed (the music)
        }
        const std::string path = file.string();
        const std::string address = file.lexically_relative(DataPaths::AssetDir()).string();
        lanehold_audio_play(v.id, path.c_str(), address.c_str(), std::max(0.0f, cmd.offset),
                            cmd.loop ? 1 : 0, 0.0f);
        voices_.push_back(v);
    });
    // Every voice follows its source's volume; one whose source is gone, or that has ended, is
    // let go.
    for (size_t i = voices_.size(); i-- > 0;) {
        const AudioSource* s = AudioSource::Find(voices_[i].source);
        const float volume =
            s ? std::clamp(s->EffectiveVolume() * voices_[i].scale, 0.0f, 1.0f) : 0;
        if (!s || !lanehold_audio_volume(voices_[i].id, volume)) {
            Stop(i);
        }
    }
}

}  // namespace Engine::WebDetail
