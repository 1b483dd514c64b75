/*
 * Gives each test a private folder to build in and reads the build's results back. The constructor
 * makes the folder and the destructor deletes it with all it holds; between them a test adds
 * sources, calls build() and then looks at the output, which the readers expect to exist. frames()
 * turns an atlas's property list into named rectangles, png() decodes a texture, and pixel() joins
 * the two.
 */
#include "Workshop.h"

#include "asset_builder/BuildError.h"

#include <cstdlib>
#include <sstream>

#include <png.h>
#include <pugixml.hpp>

namespace assetbuilder {
namespace {

fs::path makeTemporaryFolder() {
    std::string path = fs::temp_directory_path() / "asset-builder-XXXXXX";
    // mkdtemp writes the chosen name over the six X's, so path holds the real folder afterwards.
    if (!mkdtemp(path.data()))
        throw BuildError(path, "cannot be created");
    return path;
}

// In a property list a key and its value are siblings, so the value is the node after the matching
// key. A missing key gives a null node, which pugixml lets callers query further as if it were
// empty.
pugi::xml_node valueOf(pugi::xml_node dict, std::string_view key) {
    return dict.find_child([&](pugi::xml_node child) { return child.child_value() == key; }).next_sibling();
}

} // namespace

// root is declared before settings and so is initialised first, which the paths in settings depend
// on.
Workshop::Workshop()
    : root(makeTemporaryFolder()), settings{root / "sources", TYPEFACE_DIRECTORY, root / "output", {}} {
    fs::create_directory(settings.sources);
}

Workshop::~Workshop() {
    fs::remove_all(root);
}

void Workshop::addGameSources(const fs::path& folder) const {
    fs::copy(ASSET_SOURCE_DIRECTORY / folder, settings.sources / folder);
}

std::vector<std::string> Workshop::build() const {
    const auto written = buildAssets(settings);
    return {written.begin(), written.end()};
}

std::string Workshop::buildError() const {
    try {
        build();
        return "";
    } catch (const BuildError& error) {
        return error.what();
    }
}

std::map<std::string, Frame> Workshop::frames(const fs::path& atlas) const {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file((settings.output / atlas).c_str())) << atlas;
    std::map<std::string, Frame> result;
    for (const auto sheet : valueOf(document.child("plist").child("dict"), "sheets"))
        for (const auto key : valueOf(sheet, "frames").children("key")) {
            Frame& frame = result[key.child_value()];
            // The texture is named relative to the atlas; adding the atlas's folder makes the path
            // one that png() accepts.
            frame.texture = atlas.parent_path() / valueOf(sheet, "texture").child_value();
            frame.mipmaps = valueOf(sheet, "mipmaps").name() == std::string_view("true");
            std::istringstream(key.next_sibling().child_value()) >> frame.x >> frame.y >> frame.size.width >>
                frame.size.height;
        }
    return result;
}

Image Workshop::png(const fs::path& path) const {
    png_image file{};
    file.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&file, (settings.output / path).c_str()))
        throw BuildError(path, file.message);
    // Set after the header is read, this makes libpng convert the picture to four channels,
    // whatever its own format.
    file.format = PNG_FORMAT_RGBA;
    Image image({static_cast<int>(file.width), static_cast<int>(file.height)});
    EXPECT_TRUE(png_image_finish_read(&file, nullptr, &image.at(0, 0), 0, nullptr));
    return image;
}

Pixel Workshop::pixel(const fs::path& atlas, const std::string& name, int x, int y) const {
    const Frame frame = frames(atlas).at(name);
    return png(frame.texture).at(frame.x + x, frame.y + y);
}

std::string svg(double width, double height, const std::string& content, const std::string& attributes) {
    std::ostringstream text;
    text << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << width << R"(" height=")" << height << "\" "
         << attributes << ">\n"
         << content << "\n</svg>\n";
    return text.str();
}

std::string fill(const std::string& colour) {
    return R"(<rect width="100%" height="100%" fill=")" + colour + R"("/>)";
}

} // namespace assetbuilder
