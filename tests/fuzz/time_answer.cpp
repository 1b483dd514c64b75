// The time server's answers, one to a line: each comes to a new menu, and a reward that it brings is collected.
#include "fuzzer.h"
#include "screens/reward/DailyRewardView.h"
#include "screens/reward/DailyStreak.h"

#include <sstream>

namespace solitaire {
namespace {

constexpr int mostAnswers = 8;

void answerNewMenu(GameHarness& game, const std::string& answer) {
    const std::uint64_t before = game.chips();
    game.root().showMenu(MenuMode::Plain);
    ASSERT_TRUE(game.fakeHost.answer(FakeHost::timeServer, {200, answer}));
    hurry(game, 1.25f);
    if (game.find<DailyRewardView>())
        game.tapSprite("btn_action.png");
    EXPECT_THAT(game.chips() - before, testing::AnyOf(0, 100, 200, 300, 400, 500));
}

} // namespace

void tryInput(GameHarness& game, std::string_view input) {
    DailyStreak{}.save();
    std::istringstream answers{std::string(input)};
    std::string answer;
    for (int count = 0; count < mostAnswers && std::getline(answers, answer); ++count)
        answerNewMenu(game, answer);
}

} // namespace solitaire
