// The game's two server requests and the formats of their answers. A callback is called once, on the main thread and
// never during the request; it gets nothing when the request failed or the answer was unusable.
#pragma once

#include "services/Prelude.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace solitaire {

/// A Winning Deal game.
struct ServerDeal {
    std::vector<int> cards; ///< The ids 1 to 52, once each.
    int target = 0;         ///< The score to beat; never negative.

    friend bool operator==(const ServerDeal&, const ServerDeal&) = default;
};

template <class Answer>
using ServerResponseCallback = std::function<void(std::optional<Answer>)>;

class ServerHandler {
public:
    static constexpr std::string_view dealPath = "/rozerazozirir/finish.php";
    static constexpr std::string_view timePath = "/time/minutes-since-unix-epoch.php";

    static void requestDeal(ServerResponseCallback<ServerDeal> answered);
    /// The answer is the time in minutes since the Unix epoch.
    static void requestTimeStampInMinutes(ServerResponseCallback<int> answered);
};

/// Reads `{"cards": "7,31,…", "score": "340"}`. The target is the score's distance from 100.
std::optional<ServerDeal> parseDealAnswer(std::string_view body);
/// Reads a whole positive number of minutes that fits an int, and ignores what follows it.
std::optional<int> parseTimeAnswer(std::string_view body);

} // namespace solitaire
