// The time server's answers, one to a line: each comes to a new menu, and a reward that it brings is collected.
//
// A reward is paid once its record is on disk, which may be during a later answer, and two may come in one. So a
// streak kept here says what each collection is owed: no more than that is paid at any time, and once the writes have
// landed all of it is paid, and on disk with the streak.
#include "engine/io/FileWriter.h"
#include "engine/io/Json.h"
#include "fuzzer.h"
#include "screens/reward/DailyRewardView.h"
#include "screens/reward/DailyStreak.h"
#include "services/ServerHandler.h"
#include "support/StoredFiles.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>

namespace solitaire {
namespace {

constexpr int mostAnswers = 8;

/// The streak as the player lives it: a window of a day for each reward, the next one opening where the streak began
/// plus a day for each reward collected, and a missed window starting it again. Times in minutes.
struct Streak {
    static constexpr std::int64_t day = 1440;

    std::int64_t start = 0;
    std::int64_t collected = 0;

    /// What the reward that is due at this time pays, if one is; it is then collected.
    std::optional<std::uint64_t> answered(std::int64_t now) {
        if (start == 0) {
            start = now;
            return std::nullopt;
        }
        if (now < start + day * collected)
            return std::nullopt;
        if (now >= start + day * (collected + 1))
            *this = {.start = now};
        const std::int64_t paidDay = std::min<std::int64_t>(collected++, 4);
        return static_cast<std::uint64_t>(100 * (paidDay + 1));
    }
};

/// The chips of the profile on disk, and the streak of the settings on disk, read straight from the files. A profile
/// that nothing has changed yet is not on disk.
void expectOnDisk(const GameHarness& game, std::uint64_t chips, bool paid, const Streak& streak) {
    if (const auto text = stored::readScrambled(game.dataDirectory() + stored::profileName)) {
        const JsonDocument profile(*text);
        EXPECT_EQ(profile.root()["generalInfo"]["chip"].asUnsigned(), chips);
    } else {
        EXPECT_FALSE(paid) << "the chips paid are not on disk";
    }

    const JsonDocument defaults(stored::readRaw(game.dataDirectory() + stored::defaultsName).value_or(""));
    EXPECT_EQ(defaults.root()["FirstDayRewardTime"].asInt().value_or(0), streak.start);
    EXPECT_EQ(defaults.root()["ConsecutiveDayCount"].asInt().value_or(0), streak.collected);
}

} // namespace

void tryInput(GameHarness& game, std::string_view input) {
    DailyStreak{}.save();
    Streak streak;
    const std::uint64_t before = game.chips();
    std::uint64_t owed = 0;

    std::istringstream answers{std::string(input)};
    std::string answer;
    for (int count = 0; count < mostAnswers && std::getline(answers, answer); ++count) {
        game.root().showMenu(MenuMode::Plain);
        ASSERT_TRUE(game.fakeHost.answer(FakeHost::timeServer, {200, answer}));
        hurry(game, 1.25f);

        // How the game reads a time is the parser's own concern; what a time is owed is the streak's.
        const auto now = parseTimeAnswer(answer);
        const auto reward = now ? streak.answered(*now) : std::nullopt;
        ASSERT_EQ(game.find<DailyRewardView>() != nullptr, reward.has_value()) << "at the answer \"" << answer << "\"";
        if (reward) {
            game.tapSprite("btn_action.png");
            owed += *reward;
        }
        ASSERT_LE(game.chips() - before, owed) << "paid ahead of a collection, or twice, at \"" << answer << "\"";
    }

    // Every record is on disk, so every payment is on its way to the main thread; and then the chips that it saved.
    ASSERT_TRUE(engine::fileWriter().flush());
    EXPECT_TRUE(game.waitUntil([&] { return game.chips() - before >= owed; }));
    EXPECT_EQ(game.chips() - before, owed);
    ASSERT_TRUE(engine::fileWriter().flush());
    expectOnDisk(game, before + owed, owed > 0, streak);
}

} // namespace solitaire
