/*
 * Gathers the pictures by atlas folder and renders them with the frames they show embedded as data
 * URIs. A shown frame is itself rendered by the same path, so links may be nested. Rendering has
 * no depth limit of its own: fingerprint is what detects a picture that shows itself, and it must
 * be called on a picture before render is.
 */
#include "PictureLibrary.h"

#include "BuildError.h"
#include "Job.h"
#include "SvgRenderer.h"
#include "Text.h"

#include <algorithm>

namespace assetbuilder {
namespace {

constexpr int maxShowingDepth = 16;

std::vector<fs::path> pictureSources(const fs::path& folder) {
    auto files = listFiles(folder, ".svg");
    // Files below a "parts" folder at any depth are left out. Only the path inside the given
    // folder is looked at, so a "parts" further up does not matter.
    std::erase_if(files, [&](const fs::path& file) {
        const fs::path relative = file.lexically_relative(folder);
        return std::find(relative.begin(), relative.end(), "parts") != relative.end();
    });
    return files;
}

void addPictures(PictureLibrary::Pictures& pictures, const fs::path& source, std::string_view extension) {
    for (Picture& picture : readPictures(source, extension)) {
        // Copied first, because the picture that holds the name is moved from in the same call.
        const std::string name = picture.name;
        if (const auto [entry, isNew] = pictures.try_emplace(name, std::move(picture)); !isNew)
            throw BuildError(source, name + " is already made by " + entry->second.source.string());
    }
}

/// Enough for the finest resolution. Small pictures get twice that, which keeps them sharp when they are tilted.
double embeddingScale(PointSize natural, PointSize shown) {
    constexpr double finest = resolutions.front().pixelsPerPoint;
    constexpr double oversampledSideLimit = 1024;
    const double zoom = std::max(shown.width / natural.width, shown.height / natural.height);
    const double oversampled = std::min(2 * finest, oversampledSideLimit / std::max(natural.width, natural.height));
    // A picture of 100 by 140 points shown at half size needs a scale of 1 but gets 4. One of 1000
    // by 500 shown at full size gets 2, as the side limit allows only 1.024 for oversampling. A
    // shown size of zero means that none was given and counts as full size.
    return std::max(finest * (zoom > 0 ? zoom : 1), oversampled);
}

} // namespace

PictureLibrary::PictureLibrary(const fs::path& sources) {
    const fs::path art = sources / "art";
    for (const fs::path& source : pictureSources(art)) {
        const fs::path relative = source.lexically_relative(art);
        if (!relative.has_parent_path())
            throw BuildError(source, "lies in no atlas's folder");
        // The first folder names the atlas, however deep the file lies below it.
        addPictures(atlases_[*relative.begin()], source, ".png");
    }
    for (const fs::path& source : pictureSources(sources / "backgrounds"))
        addPictures(backgrounds_, source, ".jpg");
}

Fingerprint PictureLibrary::fingerprint(const Picture& picture, int depth) const {
    if (depth > maxShowingDepth)
        throw BuildError(picture.source, picture.name + " shows itself");
    auto result = Fingerprint().add(picture.name).add(picture.svg);
    for (const auto& [name, size] : picture.shown)
        result.add(fingerprint(find(name, picture), depth + 1));
    return result;
}

Image PictureLibrary::render(const Picture& picture, double pixelsPerPoint) const {
    Picture linked = picture;
    for (const auto& [name, size] : picture.shown) {
        const std::string link = std::string(frameScheme) + name;
        const std::string& uri = embedded(find(name, picture), size);
        // The closing quote is part of the match, so that a name which begins another one does not
        // replace half of it.
        for (const char quote : {'"', '\''})
            linked.svg = replaceAll(linked.svg, link + quote, uri + quote);
    }
    return renderSvg(linked, pixelsPerPoint);
}

const Picture& PictureLibrary::find(const std::string& name, const Picture& shownBy) const {
    // Names are unique only within an atlas; if two atlases share one, the first in order is
    // taken.
    for (const auto& [atlas, frames] : atlases_)
        if (frames.contains(name))
            return frames.at(name);
    if (!backgrounds_.contains(name))
        throw BuildError(shownBy.source, "shows " + name + ", which no source makes");
    return backgrounds_.at(name);
}

const std::string& PictureLibrary::embedded(const Picture& picture, PointSize shownSize) const {
    const double scale = embeddingScale(picture.size, shownSize);
    std::unique_lock lock(dataUrisMutex_);
    auto& entry = dataUris_[{&picture, scale}];
    if (!entry.valid())
        entry = std::async(std::launch::deferred, [this, &picture, scale] { return dataUri(render(picture, scale)); });
    const auto uri = entry;
    lock.unlock();
    return uri.get();
}

} // namespace assetbuilder
