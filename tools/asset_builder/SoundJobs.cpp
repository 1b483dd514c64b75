/*
 * Pairs each sound recipe with an MP3 path, a fingerprint of the recipe's text, and a function
 * that does the work when called.
 */
#include "SoundJobs.h"

#include "Mp3Encoding.h"
#include "Synthesiser.h"

namespace assetbuilder {

Jobs soundJobs(const fs::path& recipeFolder) {
    Jobs jobs;
    for (const fs::path& recipe : listFiles(recipeFolder, ".sound")) {
        const fs::path path = "sounds" / recipe.filename().replace_extension(".mp3");
        // Captures copies, because the job outlives this pass of the loop.
        const auto make = [=] { return OutputFiles{{path, encodeMp3(synthesise(recipe))}}; };
        jobs.push_back({path, Fingerprint().add(readFile(recipe)), make});
    }
    return jobs;
}

} // namespace assetbuilder
