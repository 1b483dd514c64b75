// Whole files by their full path, plain or scrambled. Scrambling discourages casual editing; it keeps no secret.
#pragma once

#include "services/Prelude.h"

#include <string>
#include <string_view>

namespace solitaire::rwfile {

/// Empty when the file cannot be read. A text still on its way to the file counts as written.
std::string readFile(const std::string& path);
/// Hands the text to the engine's writer, which replaces the file in one step, or not at all.
void writeFile(const std::string& path, std::string_view text);

std::string readFileEncrypt(const std::string& path);
void writeFileEncrypt(const std::string& path, std::string_view text);

/// Its own inverse.
std::string encryptDecrypt(std::string_view text);

} // namespace solitaire::rwfile
