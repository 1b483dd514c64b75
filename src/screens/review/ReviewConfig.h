// The limits, the reward and the link of the rating prompt, as "review_config.json" gives them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solitaire {

struct ReviewConfig {
    int launchLimit = 0;        ///< Launches before the first prompt.
    int userEventLimit = 0;     ///< Games won before any prompt.
    int launchForReminding = 0; ///< Launches before the next prompt, once one has been declined.
    int reward = 0;
    std::string url;
};

/// Nothing if the text is not JSON. A member that is missing or of another type reads as 0 or empty.
std::optional<ReviewConfig> parseReviewConfig(std::string_view text);

} // namespace solitaire
