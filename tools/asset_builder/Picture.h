// Reads an SVG source into the pictures it stands for: its parts included and its family expanded, as
// assets/README.md describes.
#pragma once

#include "Files.h"
#include "Image.h"

#include <map>

namespace assetbuilder {

struct PointSize {
    double width = 0;
    double height = 0;

    /// Rounded, and at least one pixel each way.
    PixelSize inPixels(double pixelsPerPoint) const;
};

struct Picture {
    std::string name; ///< Such as "deck2_Ah.png".
    fs::path source;
    std::string svg;
    PointSize size;
    /// The pictures that this one shows through "frame:" links, each with the largest size it is given.
    std::map<std::string, PointSize> shown;
};

inline constexpr std::string_view frameScheme = "frame:";

/// A source that does not name its frames makes one, named after the file with the given extension.
std::vector<Picture> readPictures(const fs::path& source, std::string_view extension);

} // namespace assetbuilder
