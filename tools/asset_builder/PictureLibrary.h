// All the pictures of the game, by atlas. It draws them, including the pictures they show of each other.
#pragma once

#include "Fingerprint.h"
#include "Picture.h"

#include <future>
#include <mutex>

namespace assetbuilder {

class PictureLibrary {
public:
    using Pictures = std::map<std::string, Picture>; ///< By name.

    /// Reads the folders "art" and "backgrounds" of the asset sources.
    explicit PictureLibrary(const fs::path& sources);

    const std::map<std::string, Pictures>& atlases() const { return atlases_; }
    const Pictures& backgrounds() const { return backgrounds_; }

    /// Covers the picture and all that it shows. Throws if it shows itself, or a picture that does not exist.
    Fingerprint fingerprint(const Picture& picture) const { return fingerprint(picture, 0); }

    /// For pictures whose fingerprint could be taken. May be called from several threads at once.
    Image render(const Picture& picture, double pixelsPerPoint) const;

private:
    Fingerprint fingerprint(const Picture& picture, int depth) const;
    const Picture& find(const std::string& name, const Picture& shownBy) const;
    const std::string& embedded(const Picture& picture, PointSize shownSize) const;

    std::map<std::string, Pictures> atlases_;
    Pictures backgrounds_;

    /// The three resolutions of a preview share the images that it shows.
    mutable std::map<std::pair<const Picture*, double>, std::shared_future<std::string>> dataUris_;
    mutable std::mutex dataUrisMutex_;
};

} // namespace assetbuilder
