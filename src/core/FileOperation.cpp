#include "core/FileOperation.h"

#include "core/rwfile.h"
#include "engine/base/Log.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Json.h"

namespace solitaire::FileOperation {
namespace {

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

StoredFile readStored(std::string_view name, bool scrambled) {
    StoredFile file = engine::readStored(pathOf(name), fileWriter());
    if (scrambled)
        file.text = rwfile::encryptDecrypt(file.text);
    return file;
}

void setAside(std::string_view name, const StoredFile& file) {
    if (file.text != nothingStored)
        engine::setAside(pathOf(name), file, fileWriter());
}

void keepWhatASaveWouldLose(std::string_view name, const StoredFile& file, std::string_view rewrite) {
    const engine::JsonDocument stored(file.text);
    engine::keepWhatASaveWouldLose(pathOf(name), file, stored.root(), rewrite, fileWriter());
}

void leaveAlone(std::string_view name, std::string_view why) {
    if (const std::string path = pathOf(name); fileWriter().leaveAlone(path))
        logProblem("%s is not saved until the game ends: %.*s", path.c_str(), static_cast<int>(why.size()), why.data());
}

void leaveAloneIfBlocked(std::string_view name) {
    if (engine::draftIsBlocked(pathOf(name)))
        leaveAlone(name, "a directory that cannot be moved stands in its draft's place");
}

bool isKept(std::string_view name) {
    return !fileWriter().leavesAlone(pathOf(name));
}

bool takesWrites(std::string_view name, std::string_view text, bool scrambled) {
    if (!isKept(name))
        return false;
    writeToFile(name, text, scrambled);
    // With no patience, a refusal of the disk is tried once: the launch does not wait for a disk that has no room.
    fileWriter().flush();
    return isKept(name);
}

std::string getFilePath() {
    return "/data/data/org.vellum.application/tmpfile";
}

} // namespace solitaire::FileOperation
