// The main menu, to which every other screen returns. It builds the screen and tells its collaborators in menu/ and
// reward/ what the player asks for.
#pragma once

#include "core/PlayerObserver.h"
#include "screens/menu/GameLauncher.h"
#include "screens/menu/MenuAds.h"
#include "screens/menu/MenuButtons.h"
#include "screens/menu/MenuPopups.h"
#include "screens/reward/DailyReward.h"
#include "ui/Navigation.h"
#include "ui/TarqBaseLayer.h"
#include "ui/TarqButton.h"

namespace solitaire {

class MenuScene final : public TarqBaseLayer, public PlayerObserver {
public:
    static constexpr std::string_view nodeName = "menuScene";

    static std::shared_ptr<MenuScene> createScene(MenuMode mode);
    /// As the player left the seasonal switch.
    static bool isSceneryOn();

    MenuScene();

    void buttonPressed(TarqButton& button);
    void goToSelectedGame(int stake, bool isDuel) { launcher_.goToSelectedGame(stake, isDuel); }
    /// Opens a table that shuffles for itself. The game is not counted.
    void goToGame(GameType type) { navigation().showTable(type, {}, {}); }

    /// The notice that a match has expired.
    void showWarning() { popups_.showExpiryNotice(); }
    void noConnectionDetected() { popups_.showWarning(WarningType::InternetRequired); }
    void notEnoughMoney() { popups_.showWarning(WarningType::NotEnoughTokens); }

    void checkDailyReward();
    void showHouseAd() { ads_.showHouseAd(); }
    /// The trees stay on the logo, whether the seasonal scenery is on or off.
    void addSpecialEffectToLogo(bool sceneryOn);

    /// The balance, or the whole record, has changed.
    void update() override;

private:
    static void onServerTimeResponse(std::optional<int> minutes);

    void onEnter() override;
    void onExit() override;
    void addSeasonalSwitch(bool on);
    void onWinterSwitchChanged(bool on);
    void onKeyReleased();
    void launch(GameType type);
    void refreshChipsLabel();

    MenuButtons buttons_;
    MenuPopups popups_{*this};
    GameLauncher launcher_{*this};
    MenuAds ads_{*this, buttons_.freeChipsButton};
    DailyReward dailyReward_{*this, [this] { checkDailyReward(); }};
    int backPressCount_ = 0;
};

} // namespace solitaire
