/*
 * Reads atlas property lists with pugixml and turns each into a map from frame name to texture and
 * pixel rectangle. Unloading drops a file's map whole, while a copied frame still holds its own
 * share of the texture.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"

#include <pugixml.hpp>

#include <sstream>

namespace engine {
namespace {

/// In a property list's dictionary each value follows its key.
pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view name) {
    for (const pugi::xml_node key : dictionary.children("key"))
        if (name == key.child_value())
            return key.next_sibling();
    // An empty node has no children and empty text, so callers chain lookups unchecked: without
    // "sheets" the loop runs zero times.
    return {};
}

std::optional<Rect> parseRect(const char* text) {
    int x = 0;
    int y = 0;
    PixelSize size;
    // White space parts the numbers: "2 4 30 40" is read, while commas or an empty area are
    // refused.
    if (!(std::istringstream(text) >> x >> y >> size.width >> size.height) || size.width <= 0 || size.height <= 0)
        return std::nullopt;
    return Rect{static_cast<float>(x), static_cast<float>(y), size.toSize().width, size.toSize().height};
}

} // namespace

void SpriteFrameCache::loadAtlas(std::string_view file) {
    if (isLoaded(file))
        return;
    const auto text = files().readAsset(file);
    if (!text)
        return;
    pugi::xml_document document;
    if (!document.load_buffer(text->data(), text->size())) {
        logMissing("atlas", file);
        return;
    }

    // Made only once the file has parsed, so a failed load can be tried again.
    Atlas& atlas = atlases_[std::string(file)];
    for (const pugi::xml_node sheet : valueOf(document.child("plist").child("dict"), "sheets").children("dict")) {
        // A boolean is an element named true or false, so its name is read and not its text.
        const bool mipmapped = std::string_view(valueOf(sheet, "mipmaps").name()) == "true";
        const auto texture = Texture::named(valueOf(sheet, "texture").child_value(),
                                            mipmapped ? Texture::Filter::Mipmapped : Texture::Filter::Linear);
        for (const pugi::xml_node key : valueOf(sheet, "frames").children("key"))
            if (const auto pixels = parseRect(key.next_sibling().child_value()); pixels && texture)
                atlas[key.child_value()] = {texture, *pixels};
    }
}

void SpriteFrameCache::unloadAtlas(std::string_view file) {
    if (const auto atlas = atlases_.find(file); atlas != atlases_.end())
        atlases_.erase(atlas);
}

// The pointer holds until its atlas is unloaded. If two atlases share a name, the one whose file
// sorts first wins.
const SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
    for (const auto& [file, atlas] : atlases_)
        if (const auto frame = atlas.find(name); frame != atlas.end())
            return &frame->second;
    return nullptr;
}

} // namespace engine
