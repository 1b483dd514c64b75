#include "core/FileOperation.h"

#include "core/rwfile.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace solitaire::FileOperation {
namespace {

constexpr std::string_view unreadableEnding = ".unreadable";

/// The backslash is no separator: it ends up as the first character of the file's name. Stored saves rely on it.
std::string pathOf(std::string_view name) {
    return files().writablePath() + '\\' + std::string(name);
}

} // namespace

std::string readFromFile(std::string_view name, bool scrambled) {
    return scrambled ? rwfile::readFileEncrypt(pathOf(name)) : rwfile::readFile(pathOf(name));
}

void writeToFile(std::string_view name, std::string_view text, bool scrambled) {
    if (scrambled)
        rwfile::writeFileEncrypt(pathOf(name), text);
    else
        rwfile::writeFile(pathOf(name), text);
}

std::string readBundledFile(std::string_view name) {
    return files().readAsset(name).value_or("");
}

void setAside(std::string_view name, std::string_view text) {
    if (text.empty() || text == nothingStored)
        return;
    const std::string path = pathOf(name);
    const std::string copy = path + std::string(unreadableEnding);
    const std::string shortName(name);
    // The rename replaces an earlier copy, so that repeated damage leaves no pile.
    if (std::rename(path.c_str(), copy.c_str()) == 0)
        logProblem("%s cannot be read; it is kept as %s, and the game goes on without it", shortName.c_str(),
                   copy.c_str());
    else
        logProblem("%s cannot be read, nor set aside: %s", shortName.c_str(),
                   std::generic_category().message(errno).c_str());
}

std::string getFilePath() {
    return "/data/data/org.vellum.application/tmpfile";
}

} // namespace solitaire::FileOperation
