// The house ads' configuration: an ad that it offers is shown on the menu and tapped.
#include "core/FileOperation.h"
#include "engine/io/UserDefaults.h"
#include "fuzzer.h"
#include "screens/houseads/HouseAdView.h"
#include "screens/houseads/HouseAdsConfig.h"

namespace solitaire {

void tryInput(GameHarness& game, std::string_view input) {
    const auto config = parseHouseAdsConfig(input);
    // A fuzzer must not fetch from addresses that it has made up.
    if (!config || !std::ranges::all_of(config->ads, &HouseAdObject::use_local_image))
        return;

    game.missingAssetsFail = false;
    game.uninstall();
    FileOperation::writeToFile("house_ads_details.json", input, false);
    userDefaults().setBool(game.appVersion + "house_ads", false);
    for (int launch = 0; launch < 2; ++launch) {
        game.launch();
        game.root().showMenu(MenuMode::Plain);
        hurry(game, 0.5f);
        if (const auto* tile = game.find<HouseAdView>())
            game.tap(*tile);
    }
}

} // namespace solitaire
