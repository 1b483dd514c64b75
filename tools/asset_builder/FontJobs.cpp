/*
 * Plans one job for each recipe and resolution; recipes are read while planning, but glyphs are
 * drawn only when a job runs.
 */
#include "FontJobs.h"

#include "BitmapFont.h"
#include "ImageEncoding.h"

namespace assetbuilder {
namespace {

OutputFiles makeFont(const FontRecipe& recipe, Resolution resolution, const fs::path& path) {
    // Page and description come from the same font object, so the coordinates in one fit the
    // other.
    const BitmapFont font(recipe, resolution.pixelsPerPoint);
    const fs::path page = fs::path(path).replace_extension(".png");
    return {{page, encodePng(font.page())}, {path, font.description(page.filename())}};
}

} // namespace

Jobs fontJobs(const fs::path& recipeFolder, const fs::path& typefaceFolder) {
    Jobs jobs;
    for (const fs::path& source : listFiles(recipeFolder, ".font")) {
        const FontRecipe recipe = readFontRecipe(source, typefaceFolder);
        // The typeface's bytes count too: replacing it redraws every font that uses it.
        const auto inputs = Fingerprint().add(readFile(source)).add(readFile(recipe.typeface));
        for (const Resolution& resolution : resolutions) {
            const fs::path path = fs::path(resolution.folder) / "fonts" / source.filename().replace_extension(".fnt");
            // Captures copies, because the loop's variables are gone by the time the job runs.
            jobs.push_back({path, inputs, [=] { return makeFont(recipe, resolution, path); }});
        }
    }
    return jobs;
}

} // namespace assetbuilder
