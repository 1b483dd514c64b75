// Lets a test ship a file of its own among the game's assets.
#pragma once

#include "engine/io/Files.h"
#include "support/EngineHarness.h"

#include <filesystem>

namespace solitaire {

/// Puts the file into "res/" of a folder that otherwise links to the real assets. It counts from the next launch on.
inline void bundleFile(EngineHarness& game, const std::string& name, std::string_view content) {
    namespace fs = std::filesystem;
    const fs::path scratch = game.dataDirectory() + "assets";
    if (!fs::exists(scratch)) {
        for (const char* folder : {"", "res"}) {
            fs::create_directory(scratch / folder);
            for (const auto& entry : fs::directory_iterator(fs::path(game.assetDirectory) / folder))
                if (entry.path().filename() != "res")
                    fs::create_symlink(entry, scratch / folder / entry.path().filename());
        }
        game.assetDirectory = scratch;
    }
    fs::remove(scratch / "res" / name);
    ASSERT_TRUE(replaceFile(scratch / "res" / name, content));
}

} // namespace solitaire
