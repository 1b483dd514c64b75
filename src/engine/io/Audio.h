// Short MP3 effects. Without a sound device the game is silent and nothing else changes.
#pragma once

#include <memory>
#include <string>

namespace engine {

using EffectId = unsigned;

class Audio {
public:
    /// `useDevice` false keeps it silent, as the tests do.
    explicit Audio(bool useDevice);
    ~Audio();

    /// A file that reads but does not decode is logged once and stays silent for the rest of the run; one whose read
    /// failed is logged and read again when it is next played.
    void preloadEffect(const std::string& file);
    /// Plays an effect once and logs "play effect <file>". No effect has the id 0.
    EffectId playEffect(const std::string& file);
    void stopEffect(EffectId id);

    /// From 0 to 1.
    void setEffectsVolume(float volume);
    float effectsVolume() const { return volume_; }

private:
    class Mixer;

    std::unique_ptr<Mixer> mixer_;
    float volume_ = 1;
    EffectId lastId_ = 0;
};

Audio& audio();

} // namespace engine
