// The frames of the loaded ".plist" atlases, by name. Sprites keep their textures when an atlas is unloaded.
#pragma once

#include "engine/render/SpriteFrame.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class SpriteFrameCache {
public:
    /// Loading a loaded atlas, or unloading one that is not, does nothing.
    void loadAtlas(std::string_view file);
    void unloadAtlas(std::string_view file);
    bool isLoaded(std::string_view file) const { return atlases_.contains(file); }

    /// Null when no loaded atlas has it.
    const SpriteFrame* find(std::string_view name) const;

private:
    using Atlas = std::map<std::string, SpriteFrame, std::less<>>;

    std::map<std::string, Atlas, std::less<>> atlases_;
};

SpriteFrameCache& spriteFrames();

} // namespace engine
