/*
 * Lists the picture jobs without drawing anything; the drawing happens when a job's function is
 * called. An atlas settles its frames' pixel sizes while the jobs are listed, then packs them into
 * sheets, draws the sheets and writes a property list that says where each frame lies. Frames are
 * known by their index from packing to listing. The jobs refer to pictures inside the library
 * instead of copying them.
 */
#include "PictureJobs.h"

#include "BuildError.h"
#include "ImageEncoding.h"
#include "Parallel.h"
#include "SheetPacker.h"

#include <algorithm>
#include <sstream>

#include <pugixml.hpp>

namespace assetbuilder {
namespace {

/// These hold buttons and icons that are shown at many sizes.
constexpr std::array mipmappedAtlases{"common_images", "options_menu"};
/// The game unloads this atlas but never takes a frame from it.
constexpr auto emptyAtlas = "iconsandcards";

// Each mipmap level halves the gap, so 8 pixels shrink to 4, 2 and 1 over three levels before
// neighbouring frames touch.
constexpr SheetRules mipmappedSheets{.gap = 8, .powerOfTwo = true};
constexpr SheetRules plainSheets{.gap = 2, .powerOfTwo = false};
constexpr double backgroundPixelsPerPoint = 2;

// A property list pairs a key with the element right after it, so the two are appended together.
// The value's element is returned for the caller to fill; "true" and "false" stay empty, as their
// name is the value.
pugi::xml_node addEntry(pugi::xml_node dict, const std::string& key, const char* type) {
    dict.append_child("key").text() = key.c_str();
    return dict.append_child(type);
}

/// One atlas at one resolution.
class Atlas {
public:
    Atlas(const PictureLibrary& library, std::string name, const PictureLibrary::Pictures& frames,
          Resolution resolution)
        : library_(library), name_(std::move(name)), resolution_(resolution),
          mipmapped_(std::ranges::count(mipmappedAtlases, name_) > 0) {
        // The pictures' addresses are kept, so they must belong to the library and not to a
        // passing copy.
        for (const auto& [frameName, picture] : frames)
            addFrame(picture);
    }

    fs::path listPath() const { return fs::path(resolution_.folder) / (name_ + ".plist"); }

    OutputFiles make() const {
        const auto sheets = packSheets(sizes_, rules());
        OutputFiles files;
        // The index in a texture's name is the sheet's place in the list, and propertyList builds
        // the same names from the same order. If there are no sheets, the list is the only file.
        for (std::size_t index = 0; index < sheets.size(); ++index)
            files.push_back({fs::path(resolution_.folder) / textureName(index), encodePng(draw(sheets[index]))});
        files.push_back({listPath(), propertyList(sheets)});
        return files;
    }

private:
    SheetRules rules() const { return mipmapped_ ? mipmappedSheets : plainSheets; }
    std::string textureName(std::size_t sheet) const { return name_ + '-' + std::to_string(sheet) + ".png"; }

    void addFrame(const Picture& picture) {
        const PixelSize size = picture.size.inPixels(resolution_.pixelsPerPoint);
        // Checked while the jobs are listed, so a frame that is too large stops the build before
        // this atlas is drawn. A frame may fit at 1 pixel per point and still fail at 2.
        if (std::max(size.width, size.height) > maxSheetSide)
            throw BuildError(picture.source, picture.name + " is larger than a sheet in " + resolution_.folder);
        // The two lists grow together: a placement's item is an index into both.
        frames_.push_back(&picture);
        sizes_.push_back(size);
    }

    Image draw(const Sheet& sheet) const {
        Image image(sheet.size);
        // Each frame owns its half of the gap, so no two threads write the same pixel.
        parallelFor(sheet.placements.size(), [&](std::size_t index) {
            const auto [item, x, y] = sheet.placements[index];
            // Runs on several threads at once, so the library's render must allow that.
            image.paste(library_.render(*frames_[item], resolution_.pixelsPerPoint), x, y, rules().gap / 2);
        });
        return image;
    }

    std::string propertyList(const std::vector<Sheet>& sheets) const {
        pugi::xml_document document;
        auto root = document.append_child("plist");
        root.append_attribute("version") = "1.0";
        auto array = addEntry(root.append_child("dict"), "sheets", "array");
        for (std::size_t index = 0; index < sheets.size(); ++index)
            describe(sheets[index], textureName(index), array.append_child("dict"));
        std::ostringstream text;
        document.save(text, "  ");
        return text.str();
    }

    void describe(const Sheet& sheet, const std::string& texture, pugi::xml_node dict) const {
        addEntry(dict, "texture", "string").text() = texture.c_str();
        addEntry(dict, "mipmaps", mipmapped_ ? "true" : "false");
        const auto frames = addEntry(dict, "frames", "dict");
        for (const auto [item, x, y] : sheet.placements) {
            std::ostringstream rectangle;
            // Position and size are in this resolution's pixels: a frame of 25 by 35 points in
            // "res/2x" is listed as 38 by 53.
            rectangle << x << ' ' << y << ' ' << sizes_[item].width << ' ' << sizes_[item].height;
            addEntry(frames, frames_[item]->name, "string").text() = rectangle.str().c_str();
        }
    }

    const PictureLibrary& library_;
    std::string name_;
    Resolution resolution_;
    bool mipmapped_;
    std::vector<const Picture*> frames_;
    std::vector<PixelSize> sizes_;
};

void addAtlasJobs(Jobs& jobs, const PictureLibrary& library, const std::string& name,
                  const PictureLibrary::Pictures& frames) {
    // One fingerprint serves all the resolutions, whose jobs differ in name because the list's
    // path contains the folder. It also covers the frames that these pictures show, even those
    // from other atlases.
    Fingerprint inputs;
    for (const auto& [frameName, picture] : frames)
        inputs.add(library.fingerprint(picture));
    for (const Resolution& resolution : resolutions) {
        const Atlas atlas(library, name, frames, resolution);
        // The atlas is copied into the job because the local one ends with this turn of the loop.
        // The copy still points into the library.
        jobs.push_back({atlas.listPath(), inputs, [atlas] { return atlas.make(); }});
    }
}

/// The largest set finds its backgrounds in "res/backgrounds/". The smaller ones get copies of their own, found first
/// on their search paths: a picture twice too large takes four times as long to decode, and as much more memory.
Job backgroundJob(const PictureLibrary& library, const Picture& picture) {
    const fs::path path = fs::path("res/backgrounds") / picture.name;
    return {path, library.fingerprint(picture), [&library, &picture, path] {
                OutputFiles files{{path, encodeJpeg(library.render(picture, backgroundPixelsPerPoint))}};
                // With 2 pixels per point in the shared file, "res/3x" needs no copy, and only the
                // folders at 1.5 and 1 get one.
                for (const Resolution& resolution : resolutions)
                    if (resolution.pixelsPerPoint < backgroundPixelsPerPoint)
                        files.push_back({fs::path(resolution.folder) / "backgrounds" / picture.name,
                                         encodeJpeg(library.render(picture, resolution.pixelsPerPoint))});
                return files;
            }};
}

} // namespace

Jobs pictureJobs(const PictureLibrary& library) {
    Jobs jobs;
    // A background cannot be shared out among threads, so these start first.
    for (const auto& [name, picture] : library.backgrounds())
        jobs.push_back(backgroundJob(library, picture));
    for (const auto& [name, frames] : library.atlases())
        addAtlasJobs(jobs, library, name, frames);
    // Without frames no picture's address is kept, so the temporary map may end with this call.
    addAtlasJobs(jobs, library, emptyAtlas, {});
    return jobs;
}

} // namespace assetbuilder
