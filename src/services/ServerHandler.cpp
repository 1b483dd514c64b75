/*
 * Sends the two requests through the host and turns each answer into a value or nothing. Both go
 * through ask, which pairs a request with its parser and skips the parser when the response is not
 * ok. The parsers touch no shared state, so they can be called on any text by themselves.
 */
#include "services/ServerHandler.h"

#include "engine/io/Json.h"
#include "services/Host.h"
#include "services/stringhelper.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace solitaire {
namespace {

constexpr int deckSize = 52;
constexpr std::int64_t scoreOffset = 100;

// The four-iterator form also compares lengths, so 51 cards, a repeated id or an id of 53 all
// fail.
bool isWholeDeck(const std::vector<int>& cards) {
    std::array<int, deckSize> ids{};
    std::iota(ids.begin(), ids.end(), 1);
    return std::is_permutation(cards.begin(), cards.end(), ids.begin(), ids.end());
}

// Worked out in 64 bits, since the lowest int minus 100 does not fit an int; its distance is cut
// to the highest int. A score of 340 gives 240, and 40 gives 60.
int targetFor(int score) {
    const std::int64_t distance = std::abs(score - scoreOffset);
    return static_cast<int>(std::min<std::int64_t>(distance, std::numeric_limits<int>::max()));
}

template <class Answer>
void ask(const HttpRequest& request, std::optional<Answer> (*parse)(std::string_view),
         ServerResponseCallback<Answer> answered) {
    host().send(request, [parse, answered = std::move(answered)](const HttpResponse& response) {
        answered(response.ok() ? parse(response.body) : std::nullopt);
    });
}

} // namespace

void ServerHandler::requestDeal(ServerResponseCallback<ServerDeal> answered) {
    const std::string url = "https://" + host().serverHosts().deal + std::string(dealPath);
    ask({url, "duelRequest"}, parseDealAnswer, std::move(answered));
}

void ServerHandler::requestTimeStampInMinutes(ServerResponseCallback<int> answered) {
    const std::string url = "http://" + host().serverHosts().time + std::string(timePath);
    ask({url}, parseTimeAnswer, std::move(answered));
}

std::optional<ServerDeal> parseDealAnswer(std::string_view body) {
    const JsonDocument document(body);
    const auto cards = document.root()["cards"].asString();
    const auto score = document.root()["score"].asString();
    if (!cards || !score)
        return std::nullopt;

    // A score without a leading number counts as 0 and so gives a target of 100.
    ServerDeal deal{stringhelper::splitString(*cards, ','), targetFor(stringhelper::leadingInt(*score).value_or(0))};
    if (!isWholeDeck(deal.cards))
        return std::nullopt;
    return deal;
}

std::optional<int> parseTimeAnswer(std::string_view body) {
    // A streak that began at a time like that would never end, nor let another begin.
    const std::optional<int> minutes = stringhelper::leadingIntInRange(body);
    // An empty optional compares as less than 0, so a failed reading also ends up as nothing.
    return minutes > 0 ? minutes : std::nullopt;
}

} // namespace solitaire
