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

/// Where the phone app keeps its scratch file.
std::string getFilePath();

} // namespace solitaire::FileOperation
