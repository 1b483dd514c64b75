// A temporary folder of asset sources, and the means to build it and to look at what comes out.
#pragma once

#include "asset_builder/AssetBuild.h"
#include "asset_builder/Image.h"

#include <gmock/gmock.h>

#include <map>

namespace assetbuilder {

struct Frame {
    std::string texture;
    bool mipmaps = false;
    int x = 0;
    int y = 0;
    PixelSize size;
};

class Workshop : public testing::Test {
protected:
    Workshop();
    ~Workshop() override;

    void addSource(const fs::path& path, std::string_view text) const { writeFile(settings.sources / path, text); }
    /// Copies a folder of the game's own sources, such as "sounds".
    void addGameSources(const fs::path& folder) const;

    /// Returns the files written.
    std::vector<std::string> build() const;
    /// The message that the build stops with; empty if it succeeds.
    std::string buildError() const;

    std::map<std::string, Frame> frames(const fs::path& atlas) const;
    Image png(const fs::path& path) const;
    /// A pixel of a frame, counted from its top left.
    Pixel pixel(const fs::path& atlas, const std::string& name, int x, int y) const;

    fs::path root;
    BuildSettings settings;
};

std::string svg(double width, double height, const std::string& content, const std::string& attributes = "");
/// A rectangle that covers the whole picture.
std::string fill(const std::string& colour);

} // namespace assetbuilder
