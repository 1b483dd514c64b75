/*
 * Plans a job for each file that reaches the output byte for byte. The contents are read while
 * planning, so a missing file or malformed JSON stops the build before any job runs.
 */
#include "CopyJobs.h"

#include "BuildError.h"
#include "Files.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

namespace assetbuilder {
namespace {

constexpr std::array shippedTypefaces{"AlegreyaSansSC-Medium.ttf", "Lora-Regular.ttf"};

// Keeps only the file's name, so files from subfolders land directly in the target folder. The job
// holds its own copy of the bytes and does not read the source again.
Job copyJob(const fs::path& source, const fs::path& folder) {
    const OutputFile file{folder / source.filename(), readFile(source)};
    return {file.path, Fingerprint().add(file.bytes), [file] { return OutputFiles{file}; }};
}

// Checks the syntax alone: the handler discards every value, so wrong keys or types pass.
void checkJson(const fs::path& source) {
    const std::string text = readFile(source);
    rapidjson::StringStream stream(text.c_str());
    rapidjson::BaseReaderHandler<> ignoreValues;
    if (const auto result = rapidjson::Reader().Parse(stream, ignoreValues); result.IsError())
        throw BuildError(source, rapidjson::GetParseError_En(result.Code()));
}

} // namespace

Jobs copyJobs(const fs::path& sources, const fs::path& typefaceFolder) {
    Jobs jobs;
    for (const fs::path& shader : listFiles(sources / "shaders"))
        jobs.push_back(copyJob(shader, "shaders"));
    for (const fs::path& config : listFiles(sources / "config", ".json")) {
        checkJson(config);
        jobs.push_back(copyJob(config, "res"));
    }
    for (const fs::path& licence : listFiles(sources / "fonts", ".txt"))
        jobs.push_back(copyJob(licence, "fonts"));
    for (const char* typeface : shippedTypefaces)
        jobs.push_back(copyJob(typefaceFolder / typeface, "fonts"));
    return jobs;
}

} // namespace assetbuilder
