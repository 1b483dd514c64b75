/*
 * Checks the two parsers of server answers on literal bodies first, then the whole round trip
 * through the fake host. In the round trip a request waits in fakeHost.requests, answer() posts
 * its response to the main thread, and the callback runs during the next step().
 */
#include "services/ServerHandler.h"

#include "support/EngineHarness.h"

#include <climits>
#include <numeric>

namespace solitaire {
namespace {

using testing::ElementsAre;

/// "52,51,…" down to the given id.
std::string cardsDownTo(int last) {
    std::string text = "52";
    for (int id = 51; id >= last; --id)
        text += "," + std::to_string(id);
    return text;
}

// The score is a quoted string because a bare number is refused, and the unrelated "other" field
// shows that extra fields are tolerated.
std::string dealAnswer(const std::string& cards, const std::string& score = "340") {
    return R"({"other": [1], "cards": ")" + cards + R"(", "score": ")" + score + R"("})";
}

TEST(DealAnswer, TheTargetIsTheScoresDistanceFromAHundredAndNeverOverflows) {
    // "none" counts as 0, hence 100. The lowest int lies 2147483748 away from a hundred, more than
    // an int holds, so the target stops at INT_MAX. The eleven-digit score is first cut to INT_MAX
    // and then loses 100.
    const std::pair<const char*, int> cases[] = {
        {"130", 30}, {"70", 30}, {"-5", 105}, {"none", 100}, {"-2147483648", INT_MAX}, {"99999999999", INT_MAX - 100},
    };
    for (const auto& [score, target] : cases)
        EXPECT_EQ(parseDealAnswer(dealAnswer(cardsDownTo(1), score)).value().target, target) << score;
}

TEST(DealAnswer, AnythingButAWholeDeckAndAScoreIsRefused) {
    const std::string deck = cardsDownTo(1);
    // The bodies ending in ",2", ",0", ",53" and ",4294967297" have the right count of 52 entries,
    // so only a check of each id can refuse them. The last one is 2^32 + 1, which would pass for
    // the missing card 1 if cut to 32 bits. The run of 100,000 brackets would exhaust the stack of
    // a parser that recurses without a depth limit.
    const std::string bodies[] = {
        "",
        "<html>Down for maintenance</html>",
        "[" + dealAnswer(deck) + "]",
        std::string(100'000, '['),
        R"({"score": "340"})",
        R"({"cards": ")" + deck + R"("})",
        R"({"cards": ")" + deck + R"(", "score": 340})",
        R"({"cards": [)" + deck + R"(], "score": "340"})",
        dealAnswer(""),
        dealAnswer(cardsDownTo(2)),
        dealAnswer(cardsDownTo(2) + ",2"),
        dealAnswer(cardsDownTo(2) + ",0"),
        dealAnswer(cardsDownTo(2) + ",53"),
        dealAnswer(cardsDownTo(2) + ",4294967297"),
        dealAnswer(deck + ",1"),
    };
    for (const std::string& body : bodies)
        EXPECT_EQ(parseDealAnswer(body), std::nullopt) << body.substr(0, 200);
}

TEST(TimeAnswer, MustBeginWithAWholePositiveNumberThatFits) {
    EXPECT_EQ(parseTimeAnswer(" \r\n29000000 minutes"), 29'000'000);
    EXPECT_EQ(parseTimeAnswer("2147483647"), INT_MAX);
    for (const char* body :
         {"", " \n", "-", "<p>29000000</p>", "99999999999999", "2147483648", "-29000000", "-99999999999999", "0"})
        EXPECT_EQ(parseTimeAnswer(body), std::nullopt) << body;
}

using ServerHandlerTest = EngineTest;

TEST_F(ServerHandlerTest, EachRequestGoesToItsServerAndGetsItsOwnAnswer) {
    std::optional<ServerDeal> deal;
    std::optional<int> minutes;
    ServerHandler::requestDeal([&](auto answer) { deal = answer; });
    ServerHandler::requestTimeStampInMinutes([&](auto answer) { minutes = answer; });

    ASSERT_EQ(fakeHost.requests.size(), 2u);
    EXPECT_EQ(fakeHost.requests[0].request.url, "https://deal.test/rozerazozirir/finish.php");
    EXPECT_EQ(fakeHost.requests[0].request.tag, "duelRequest");
    EXPECT_EQ(fakeHost.requests[1].request.url, "http://time.test/time/minutes-since-unix-epoch.php");

    // The time server answers first although it was asked second, so callbacks matched by order
    // instead of by request would get the wrong body.
    fakeHost.answer(FakeHost::timeServer, {200, "123"});
    fakeHost.answer(FakeHost::dealServer, {200, dealAnswer(cardsDownTo(1))});
    step();

    ServerDeal expected{std::vector<int>(52), 240};
    // Filling from the back with 1 upwards puts 52 at the front, the order cardsDownTo writes. The
    // target 240 is the default score 340 less 100.
    std::iota(expected.cards.rbegin(), expected.cards.rend(), 1);
    EXPECT_EQ(deal, expected);
    EXPECT_EQ(minutes, 123);
}

TEST_F(ServerHandlerTest, AGoodBodyUnderAnotherStatusIsNoAnswer) {
    std::vector<bool> answers;
    ServerHandler::requestDeal([&](auto answer) { answers.push_back(answer.has_value()); });
    ServerHandler::requestTimeStampInMinutes([&](auto answer) { answers.push_back(answer.has_value()); });

    fakeHost.answer(FakeHost::dealServer, {500, dealAnswer(cardsDownTo(1))});
    // This text starts with a number and would parse as 404 minutes, so only the status can rule
    // it out.
    fakeHost.answer(FakeHost::timeServer, {404, "404 Not Found"});
    step();

    EXPECT_THAT(answers, ElementsAre(false, false));
}

} // namespace
} // namespace solitaire
