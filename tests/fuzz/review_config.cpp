// "review_config.json": a won game is celebrated, and the prompt that may come of it is accepted.
#include "fuzzer.h"
#include "screens/review/RateView.h"
#include "screens/review/ReviewConfig.h"
#include "support/bundleFile.h"

namespace solitaire {

void tryInput(GameHarness& game, std::string_view input) {
    if (!parseReviewConfig(input))
        return;

    game.uninstall();
    bundleFile(game, "review_config.json", input);
    game.launch();
    celebrateWin();
    if (game.find<RateView>())
        game.tapSprite("btn_default_positive.png");
    EXPECT_FALSE(game.find<RateView>());
    EXPECT_GE(game.chips(), 50u);
}

} // namespace solitaire
