// Whole-file access, by bare name, to the app's own files and to its text assets. What is missing reads as empty.
#pragma once

#include "engine/io/StoredFile.h"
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

using engine::StoredFile;

/// For a load that may find the file damaged: the text that waits to be written, if any, or else the file on disk,
/// unscrambled if asked.
StoredFile readStored(std::string_view name, bool scrambled);

/// For a file whose text, as a load found it, is of no use: sets it aside beside it, as `engine::setAside` does, so
/// that the first copy of "player.json" is "player.json.unreadable", the next "player.json.2.unreadable", and so on.
/// `nothingStored` is no damage, and stays.
void setAside(std::string_view name, const StoredFile& file);

/// For a file whose text, as a load found it, is of use: where `rewrite`, what the game would write in its place, does
/// not give back all that it holds, keeps its bytes beside it before anything replaces them, as
/// `engine::keepWhatASaveWouldLose` does, under the names of `setAside`.
void keepWhatASaveWouldLose(std::string_view name, const StoredFile& file, std::string_view rewrite);

/// From now on the file is not written over, until the game ends, for the reason given, which is logged once.
void leaveAlone(std::string_view name, std::string_view why);
/// For a load, once the text has been judged and set aside if need be: a file that no write can replace, as its
/// draft cannot be made, is left alone from the start, so that nothing is spent on what it will never keep.
void leaveAloneIfBlocked(std::string_view name);
/// Whether what is written to the file reaches the disk: not while it is left alone, when it lasts only for the run.
bool isKept(std::string_view name);
/// For a load that is about to rest something on the file, such as chips on its clearing: writes its text back as it
/// stands, tries that once, and says whether the file is still kept. What stands in its own place may read well and
/// yet refuse to be replaced, as a file mounted there or an immutable one does, which only a write shows; the file is
/// then left alone. A disk that refuses for a while does not count: the text waits in line, ahead of what follows it.
bool takesWrites(std::string_view name, std::string_view text, bool scrambled);

/// Where the phone app keeps its scratch file.
std::string getFilePath();

} // namespace solitaire::FileOperation
