#include "core/rwfile.h"

#include "engine/io/FileWriter.h"

#include <array>

namespace solitaire::rwfile {
namespace {

/// This belongs to the file format: with other bytes, every stored profile would read as garbage.
constexpr std::array<char, 6> key{0x5B, 0x20, 0x6E, 0x17, 0x49, 0x33};

} // namespace

std::string readFile(const std::string& path) {
    return fileWriter().read(path).value_or("");
}

void writeFile(const std::string& path, std::string_view text) {
    fileWriter().write(path, std::string(text));
}

std::string readFileEncrypt(const std::string& path) {
    return encryptDecrypt(readFile(path));
}

void writeFileEncrypt(const std::string& path, std::string_view text) {
    writeFile(path, encryptDecrypt(text));
}

std::string encryptDecrypt(std::string_view text) {
    std::string result(text);
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] ^= key[i % key.size()];
    return result;
}

} // namespace solitaire::rwfile
