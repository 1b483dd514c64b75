/*
 * Makes up the answers of both servers: a deal is JSON with a card list and a score, and the time
 * is a bare number. `serves` looks for the built-in host in the URL, and `answer` then chooses by
 * how the URL ends.
 */
#include "host/desktop/StandInServers.h"

#include "cards/HandFinderManager.h"
#include "cards/Shuffle.h"
#include "engine/app/Device.h"
#include "engine/base/Random.h"
#include "engine/io/Json.h"
#include "services/ServerHandler.h"

namespace solitaire::standIn {
namespace {

constexpr int found = 200;
constexpr int notFound = 404;

// Following the hints scores 275 to 485 before the clock's penalty, so these can be beaten.
constexpr int lowestTarget = 200;
constexpr int highestTarget = 300;
/// The game takes this off the score it is sent.
constexpr int scoreAboveTarget = 100;

std::string winnableCards() {
    constexpr int drawOne = 1;
    constexpr bool untilFound = true;
    std::string list;
    for (const int id : dealOrder(HandFinderManager::findHand(drawOne, untilFound)))
        list += (list.empty() ? "" : ",") + std::to_string(id);
    return list;
}

std::string dealAnswer() {
    JsonWriter json;
    json.object([&] {
        json.member("cards", winnableCards());
        // A drawn target of 250 is sent as the text `350`, and the game brings it back to 250.
        json.member("score", std::to_string(randomInt(lowestTarget, highestTarget) + scoreAboveTarget));
    });
    return json.text();
}

std::string timeAnswer() {
    // Whole minutes, rounded down: 119 seconds give `1`.
    return std::to_string(std::chrono::floor<std::chrono::minutes>(device().timeSinceEpoch()).count());
}

} // namespace

bool serves(const HttpRequest& request) {
    // The marks on both sides pin the whole name, so a longer host name or one with a port does
    // not match.
    return request.url.find(std::string("://") + hostName + "/") != std::string::npos;
}

HttpResponse answer(const HttpRequest& request) {
    if (request.url.ends_with(ServerHandler::dealPath))
        return {found, dealAnswer()};
    if (request.url.ends_with(ServerHandler::timePath))
        return {found, timeAnswer()};
    // A URL with a query after a known path also ends here, as only its end is compared.
    return {notFound};
}

} // namespace solitaire::standIn
