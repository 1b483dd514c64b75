// Reading a data file that may be damaged, and setting aside one that is of no use, so that no save is written over
// what may be the player's only copy of something.
#pragma once

#include "engine/io/FileWriter.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

#include <optional>
#include <string>

namespace engine {

/// A data file as a load finds it.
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
    /// Empty unless it comes from the disk or waits.
    std::string text{};
    /// Why a file that is there cannot be read.
    std::string problem{};
    /// Of what lies on disk under the name.
    std::optional<FileIdentity> identity{};
};

/// For a load that may find the file damaged: the text that waits to be written, if any, or else the file on disk. A
/// read that fails is tried again a few times at once; one that still fails is logged, and the writer leaves the file
/// alone from then on.
StoredFile readStored(const std::string& path, FileWriter& writer);

/// For a file whose text, as a load found it, is of no use: moves it out of the way of the next write, with
/// `moveToFreeCopy`, and logs it. Only what was read from the disk, and is still there, is moved, and never while a
/// write of it waits; what is missing or empty is no damage, and stays, as does a file whose read failed. Where the
/// file cannot be moved, the writer leaves it alone. A few renames, quick enough for any moment: call it as soon as
/// the text has been judged.
void setAside(const std::string& path, const StoredFile& file, FileWriter& writer);

/// For a file from the disk whose text a load could use, `stored` as parsed: where `rewrite`, what the game would write
/// in its place, does not hold every member of it as it stands (a member of a type that the game never writes, which
/// the load made do without, or one that the game does not know), keeps the file's bytes with `keepFreeCopy` before
/// any save can replace them, and logs the first such member once. The file stays where it is, and is read as before.
/// Where no copy can be kept, the writer leaves the file alone. A missing member is none of this: older files lack
/// some.
void keepWhatASaveWouldLose(const std::string& path, const StoredFile& file, Json stored, std::string_view rewrite,
                            FileWriter& writer);

} // namespace engine
