/*
 * Checks the stored text of a game, what reading it back restores, and which texts are refused.
 * Tests take a sound game, damage either its SavedBoard or its text, and expect readText() to
 * return nothing. What it does accept must be fit to play, which the last test tries with random
 * digits.
 */
#include "cards/BoardFixture.h"

namespace solitaire {
namespace {

using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

class SavedGame : public BoardTest {
public:
    /// Holds draws, a recycle, runs and opened cards.
    SavedBoard gameUnderWay() {
        // Eighty hints must not finish this game, since a won board is refused and could not serve
        // as the sound one.
        deal(firstGameOrder());
        playByHints(*board, 80);
        return board->snapshot();
    }
};

std::string withoutSpace(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

/// Replaces the first occurrence.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    // If the text does not occur, find() returns npos and replace() throws, so a pattern that has
    // gone stale fails the test instead of leaving the text undamaged.
    return text.replace(text.find(from), from.size(), to);
}

TEST_F(SavedGame, KeepsItsStoredForm) {
    deal(firstGameOrder(), GameType::DrawThree);
    board->cardClicked(sprite("As"));
    JsonWriter json;
    json.object([&] { board->save(json); });
    const std::string text = withoutSpace(json.text());

    EXPECT_THAT(text, StartsWith(R"({"undoManager":{"gameElements":{"score":5,"times":0,"moves":1,"timerActive":true},)"
                                 R"("gameType":1,"moves":[{"from":[6,1],"to":0,"count":1,"lastObjectState":false}]},)"
                                 R"("gameType":1,"gameCards":[[{"type":-1,"value":-1,"place":1,"state":0},)"
                                 R"({"type":0,"value":1,"place":-1,"state":1}],)"));
    EXPECT_THAT(text, EndsWith(R"(}]],"initQueue":[)" + std::string(firstGameDeal) + "]}"));
}

TEST_F(SavedGame, ResumesSilentlyWithARunningClockAndNeedsNoOptionalMember) {
    deal(firstGameOrder(), GameType::DrawThree);
    board->stopPlaying();
    std::string text = withoutSpace(savedText(board->snapshot()));
    // Only the first occurrence goes. For the game type that is the one inside undoManager, which
    // holds the scoring type, so this falls back to DrawOne while the board stays DrawThree. The
    // clock was stopped above so that "timerActive":false is there to remove.
    for (const char* optional : {R"(,"timerActive":false)", R"("gameType":1,)", R"("place":1,)"})
        text = replaced(text, optional, "");

    restore(readText(text).value());
    EXPECT_THAT(takeReports(), IsEmpty());
    EXPECT_TRUE(board->isPlaying());
    EXPECT_EQ(board->gameType(), GameType::DrawThree);
    EXPECT_EQ(board->snapshot().scoringType, GameType::DrawOne);
}

TEST_F(SavedGame, IsRefusedWhenAMemberIsMissingOrOfAnotherType) {
    const std::string text = withoutSpace(savedText(gameUnderWay()));
    ASSERT_TRUE(readText(text));

    for (const std::string name : {"undoManager", "gameElements", "score", "times", "moves", "from", "to", "count",
                                   "lastObjectState", "gameCards", "type", "value", "state", "initQueue"}) {
        const std::string key = '"' + name + "\":";
        EXPECT_FALSE(readText(replaced(text, key, R"("other":)"))) << name;
        // The old value moves to another name, so the text stays well formed: "score":5 becomes
        // "score":"text","other":5.
        EXPECT_FALSE(readText(replaced(text, key, key + R"("text","other":)"))) << name;
    }
    EXPECT_FALSE(readText(replaced(text, R"("from":[)", R"("from":[0,)")));
    EXPECT_FALSE(readText(replaced(text, R"("state":1)", R"("state":2)")));
    for (const char* other : {"", "{}", "[]", "7"})
        EXPECT_FALSE(readText(other)) << other;
}

TEST_F(SavedGame, IsRefusedWhenItMakesNoSense) {
    using Damage = void (*)(SavedBoard&);
    // Each entry breaks one rule. Adding 13 to a value would turn a 5s into 18, the id of the 5c,
    // so a check of the combined id alone would not notice it. A time of 2147483647 is the largest
    // int, and one more second would overflow it.
    const std::vector<std::pair<const char*, Damage>> damages{
        {"unknown type", [](SavedBoard& b) { b.gameType = static_cast<GameType>(2); }},
        {"unknown scoring type", [](SavedBoard& b) { b.scoringType = static_cast<GameType>(-1); }},
        {"negative score", [](SavedBoard& b) { b.score = -1; }},
        {"time about to overflow", [](SavedBoard& b) { b.times = 2147483647; }},
        {"repeated id", [](SavedBoard& b) { b.initQueue[0] = b.initQueue[1]; }},
        {"extra pile", [](SavedBoard& b) { b.gameCards.push_back({CardStruct{}}); }},
        {"no placeholder", [](SavedBoard& b) { b.gameCards[0].clear(); }},
        {"value that wraps into the next suit", [](SavedBoard& b) { b.gameCards[5][1].value += 13; }},
        {"card twice", [](SavedBoard& b) { b.gameCards[5][1] = b.gameCards[5][2]; }},
        {"card lost", [](SavedBoard& b) { b.gameCards[5].pop_back(); }},
        {"move to no pile", [](SavedBoard& b) { b.history[0].to = 13; }},
        {"move of too many", [](SavedBoard& b) { b.history[0].count = 40; }},
        {"history repeated", [](SavedBoard& b) { b.history.insert(b.history.begin(), b.history[0]); }},
        {"closing a placeholder",
         [](SavedBoard& b) {
             // Claims that place 1 of the waste was moved and the card below it opened, but below
             // it is place 0, the placeholder.
             b.history[0] = {{4, 1}, 0, 1, true};
         }},
    };
    const SavedBoard sound = gameUnderWay();
    for (const auto& [what, damage] : damages) {
        SavedBoard damaged = sound;
        damage(damaged);
        EXPECT_FALSE(readText(savedText(damaged))) << what;
    }

    const std::vector<Position> illegal{{{0, "2s"}}, {{0, "As 2c"}}, {{0, "-As"}},   {{4, "-As"}},
                                        {{5, "As"}}, {{6, "-As"}},   {{6, "8s 7c"}}, {{6, "8s -2d 7h"}}};
    for (const Position& position : illegal)
        EXPECT_FALSE(readText(savedText(savedPosition(position)))) << position.begin()->second;
}

TEST_F(SavedGame, AWonBoardIsNoGameToResume) {
    deal(firstGameOrder());
    playByHints(*board);
    // The board is sound, so it is refused for being won and not for being broken.
    EXPECT_EQ(board->findInconsistency(), std::nullopt);
    EXPECT_FALSE(readText(savedText(board->snapshot())));
}

TEST_F(SavedGame, WhateverIsAcceptedAfterRandomDamageCanBeUndoneAndPlayedOn) {
    const std::string sound = withoutSpace(savedText(gameUnderWay()));
    seedRandom(1);
    int accepted = 0;
    for (int run = 0; run < 1500; ++run) {
        std::string text = sound;
        // The text ends in the numbers of initQueue and "]}", so its last nine characters still
        // hold a digit and the search finds one from any start.
        const std::size_t digit = text.find_first_of("0123456789", randomInt(0, static_cast<int>(text.size()) - 9));
        text[digit] = static_cast<char>(randomInt('0', '9'));
        const auto saved = readText(text);
        if (!saved)
            continue;

        ++accepted;
        // The board is built from the saved game first and then given its cards, before anything
        // is undone.
        CardManager resumed(*saved);
        resumed.adjustSavedGameCards(*saved);
        for (std::size_t move = 0; move < saved->history.size(); ++move)
            resumed.undo();
        playByHints(resumed, 10);
        ASSERT_EQ(resumed.findInconsistency(), std::nullopt) << text;
    }
    EXPECT_GT(accepted, 0);
}

} // namespace
} // namespace solitaire
