// Whole-file access, by bare name, to the app's own files and to its text assets. What is missing reads as empty.
#pragma once

#include "services/Prelude.h"

#include <string>
#include <string_view>

namespace solitaire::FileOperation {

std::string readFromFile(std::string_view name, bool scrambled);
/// A failed write is logged and leaves the old file whole.
void writeToFile(std::string_view name, std::string_view text, bool scrambled);
std::string readBundledFile(std::string_view name);

/// The text of a file that is kept on purpose with nothing in it.
constexpr std::string_view nothingStored = "{}";

/// For a file whose text, as read, is of no use: moves it out of the way of the next write, beside it under its name
/// followed by ".unreadable", and logs it. One such copy is kept of each file, the latest. An empty text and
/// `nothingStored` are no damage, and stay. A plain rename, quick enough for any moment: call it as soon as the text
/// has been judged, before anything can replace the file.
void setAside(std::string_view name, std::string_view text);

/// Where the phone app keeps its scratch file.
std::string getFilePath();

} // namespace solitaire::FileOperation
