#include "engine/io/Audio.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int samplesPerBuffer = 1024;
constexpr int voiceCount = 32;
constexpr int anyVoice = -1;

/// ALSA prints a dozen lines of its own on a machine without a sound card.
void silenceAlsa() {
    using Handler = void(const char*, int, const char*, int, const char*, ...);
    struct Silent {
        static void report(const char*, int, const char*, int, const char*, ...) {}
    };
    // Never unloaded: the library would forget the handler.
    if (void* alsa = SDL_LoadObject("libasound.so.2"))
        if (void* setHandler = SDL_LoadFunction(alsa, "snd_lib_error_set_handler"))
            reinterpret_cast<int (*)(Handler*)>(setHandler)(Silent::report);
}

/// The open sound device and the effects decoded for it.
class Speaker {
public:
    Speaker() : open_(Mix_OpenAudio(sampleRate, AUDIO_S16SYS, stereo, samplesPerBuffer) == 0) {
        if (open_)
            Mix_AllocateChannels(voiceCount);
        else
            logInfo("no sound: %s", Mix_GetError());
    }
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker() {
        effects_.clear();
        if (open_)
            Mix_CloseAudio();
        Mix_Quit();
    }

    bool isOpen() const { return open_; }

    /// A file that reads whole but does not decode is damaged: it is logged once and not read again. One whose read
    /// failed, which may pass, is tried again the next time it is asked for, and logged again only once it has read.
    Mix_Chunk* load(const std::string& path) {
        if (const auto loaded = effects_.find(path); loaded != effects_.end())
            return loaded->second.get();
        if (damaged_.contains(path))
            return nullptr;
        const DiskRead read = readFromDisk(path);
        if (!read.content) {
            if (unread_.insert(path).second)
                logMissing("sound", path, read.problem);
            return nullptr;
        }
        unread_.erase(path);
        const std::string& bytes = *read.content;
        Effect effect(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                      Mix_FreeChunk);
        if (!effect) {
            logMissing("sound", path, Mix_GetError());
            damaged_.insert(path);
            return nullptr;
        }
        return effects_.emplace(path, std::move(effect)).first->second.get();
    }

    void play(const std::string& path, EffectId id) {
        if (Mix_Chunk* effect = load(path))
            if (const int voice = Mix_PlayChannel(anyVoice, effect, 0); voice >= 0)
                voices_[voice] = id;
    }

    void stop(EffectId id) {
        for (int voice = 0; voice < voiceCount; ++voice)
            if (voices_[voice] == id)
                Mix_HaltChannel(voice);
    }

    void setVolume(float volume) { Mix_Volume(anyVoice, static_cast<int>(volume * MIX_MAX_VOLUME)); }

private:
    using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    bool open_;
    std::map<std::string, Effect> effects_;
    std::set<std::string> damaged_;
    /// Those whose last read failed, and that have been logged for it.
    std::set<std::string> unread_;
    std::array<EffectId, voiceCount> voices_{};
};

} // namespace

/// Keeps the speaker on a thread of its own: opening the device and decoding would each hold up a frame.
class Audio::Mixer {
public:
    using Command = std::function<void(Speaker&)>;

    /// SDL's audio subsystem must have been started; the mixer ends it.
    Mixer() : thread_([this] { run(); }) {}
    ~Mixer() {
        post({});
        thread_.join();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// An empty command ends the thread.
    void post(Command command) {
        const std::scoped_lock lock(mutex_);
        commands_.push_back(std::move(command));
        posted_.notify_one();
    }

private:
    void run() {
        obeyCommands();
        // SDL frees its per-thread data only for threads that it started itself.
        SDL_TLSCleanup();
    }

    void obeyCommands() {
        Speaker speaker;
        while (const Command command = nextCommand())
            if (speaker.isOpen())
                command(speaker);
    }

    Command nextCommand() {
        std::unique_lock lock(mutex_);
        posted_.wait(lock, [this] { return !commands_.empty(); });
        Command command = std::move(commands_.front());
        commands_.pop_front();
        return command;
    }

    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Command> commands_;
    std::thread thread_;
};

Audio::Audio(bool useDevice) {
    if (!useDevice)
        return;
    silenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        mixer_ = std::make_unique<Mixer>();
    else
        logInfo("no sound: %s", SDL_GetError());
}

Audio::~Audio() = default;

std::optional<std::string> Audio::find(const std::string& file) {
    auto path = files().find(file);
    // A file that is not there is logged when it goes, not at every play: again only once it has been found since.
    if (path)
        missing_.erase(file);
    else if (missing_.insert(file).second)
        logMissing("sound", file);
    return path;
}

void Audio::preloadEffect(const std::string& file) {
    if (const auto path = find(file); path && mixer_)
        mixer_->post([path](Speaker& speaker) { speaker.load(*path); });
}

EffectId Audio::playEffect(const std::string& file) {
    logInfo("play effect %s", file.c_str());
    const EffectId id = ++lastId_;
    if (const auto path = find(file); path && mixer_)
        mixer_->post([path, id](Speaker& speaker) { speaker.play(*path, id); });
    return id;
}

void Audio::stopEffect(EffectId id) {
    if (mixer_)
        mixer_->post([id](Speaker& speaker) { speaker.stop(id); });
}

void Audio::setEffectsVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (mixer_)
        mixer_->post([level = volume_](Speaker& speaker) { speaker.setVolume(level); });
}

} // namespace engine
