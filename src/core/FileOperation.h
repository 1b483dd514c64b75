// Whole-file access, by bare name, to the app's own files and to its text assets. What is missing reads as empty.
#pragma once

#include "engine/io/Files.h"
#include "services/Prelude.h"

#include <optional>
#include <string>
#include <string_view>

namespace solitaire::FileOperation {

std::string readFromFile(std::string_view name, bool scrambled);
/// A failed write is logged and leaves the old file whole. A file that could be neither read nor set aside is not
/// written over until the game ends.
void writeToFile(std::string_view name, std::string_view text, bool scrambled);
std::string readBundledFile(std::string_view name);

/// The text of a file that is kept on purpose with nothing in it.
constexpr std::string_view nothingStored = "{}";

/// A save file as a load finds it.
struct StoredFile {
    enum class Source {
        Missing, ///< Nothing by that name: no data, and no damage.
        Disk,
        Unreadable, ///< Something is there but cannot be read, such as for want of permission, or a pipe.
        /// The read failed, such as on a fault of the disk or for want of descriptors, and the file may be whole: it
        /// stays where it is, and nothing is written over it until the game ends.
        Failed,
        Waiting, ///< The game's own text, still on its way to the disk.
    };

    Source source = Source::Missing;
    /// Unscrambled if asked; empty unless it comes from the disk or waits.
    std::string text{};
    /// Why a file that is there cannot be read.
    std::string problem{};
    /// Of what lies on disk under the name.
    std::optional<FileIdentity> identity{};
};

/// For a load that may find the file damaged: the text that waits to be written, if any, or else the file on disk.
StoredFile readStored(std::string_view name, bool scrambled);

/// For a file whose text, as a load found it, is of no use: moves it out of the way of the next write, beside it under
/// a name of its own, and logs it. The first copy of "player.json" is "player.json.unreadable", the next
/// "player.json.2.unreadable", and so on: the lowest number that no file has yet, so that no copy ever takes the place
/// of another. Only what was read from the disk, and is still there, is moved, and never while a write of it waits;
/// what is missing, empty or `nothingStored` is no damage, and stays, as does a file whose read failed. Where the file
/// cannot be moved, nothing is written over it until the game ends. A few renames, quick enough for any moment: call
/// it as soon as the text has been judged.
void setAside(std::string_view name, const StoredFile& file);

/// Where the phone app keeps its scratch file.
std::string getFilePath();

} // namespace solitaire::FileOperation
