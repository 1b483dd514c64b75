/*
 * Reads the rating configuration from the "android" object of a JSON text.
 */
#include "screens/review/ReviewConfig.h"

#include "engine/io/Json.h"
#include "services/Prelude.h"

namespace solitaire {

std::optional<ReviewConfig> parseReviewConfig(std::string_view text) {
    const JsonDocument document(text);
    if (!document.root().exists())
        return std::nullopt;
    const Json android = document.root()["android"];
    // Each value falls back on its own: with text as the "LaunchLimit" and 50 as the "Reward", the
    // limit is 0 and the reward still 50.
    return ReviewConfig{.launchLimit = android["LaunchLimit"].asInt().value_or(0),
                        .userEventLimit = android["UserEventLimit"].asInt().value_or(0),
                        .launchForReminding = android["LaunchForReminding"].asInt().value_or(0),
                        .reward = android["Reward"].asInt().value_or(0),
                        .url = android["Url"].asString().value_or("")};
}

} // namespace solitaire
