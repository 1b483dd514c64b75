// Short MP3 effects. Without a sound device the game is silent and nothing else changes.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace engine {

using EffectId = unsigned;

class Audio {
public:
    /// `useDevice` false keeps it silent, as the tests do.
    explicit Audio(bool useDevice);
    ~Audio();

    /// A file that reads but does not decode is logged once and stays silent for the rest of the run. One that is
    /// missing, or whose read failed, is looked for and read again when it is next played, and logged once until it
    /// has been found and read.
    void preloadEffect(const std::string& file);
    /// Plays an effect once and logs "play effect <file>". No effect has the id 0.
    EffectId playEffect(const std::string& file);
    void stopEffect(EffectId id);

    /// From 0 to 1.
    void setEffectsVolume(float volume);
    float effectsVolume() const { return volume_; }

private:
    class Mixer;

    /// The file's path among the assets, if it is there.
    std::optional<std::string> find(const std::string& file);

    std::unique_ptr<Mixer> mixer_;
    /// Effects that were not found when last looked for, and have been logged for it.
    std::set<std::string> missing_;
    float volume_ = 1;
    EffectId lastId_ = 0;
};

Audio& audio();

} // namespace engine
