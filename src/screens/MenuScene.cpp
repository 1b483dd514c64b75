/*
 * Builds the main menu and routes each button, by its tag, to the launcher, the popups, the
 * navigation or the ads. While the scene is entered it observes the player and listens for ads.
 * The daily reward takes two steps: a request for the server's time, then a static callback that
 * looks for the menu showing at that moment, so the menu that asked may be gone by then. The
 * seasonal switch is kept in the user defaults.
 */
#include "screens/MenuScene.h"

#include "core/Player.h"
#include "core/nameutils.h"
#include "engine/io/UserDefaults.h"
#include "engine/scene/Scene.h"
#include "screens/menu/ModeButton.h"
#include "screens/menu/SpringSwitch.h"
#include "screens/payOnceRecorded.h"
#include "services/InternetStatusChecker.h"
#include "services/ServerHandler.h"
#include "services/ThirdPartyManager.h"
#include "ui/pictures.h"

namespace solitaire {
namespace {

constexpr std::string_view sceneryKey = "WinterEnabled";
constexpr float houseAdDelay = 0.15f;
constexpr float secondsToConfirmExit = 3;
constexpr int pulseTag = 1;

} // namespace

std::shared_ptr<MenuScene> MenuScene::createScene(MenuMode mode) {
    auto menu = std::make_shared<MenuScene>();
    ThirdPartyManager::logScreen("MenuScreen");
    ThirdPartyManager::sendSourceOfAppLaunch();
    // The order of the enumerators matters: modes after SessionExpired show an ad, those before it
    // show neither ad nor warning.
    if (mode == MenuMode::SessionExpired)
        menu->showWarning();
    else if (mode > MenuMode::SessionExpired)
        ThirdPartyManager::showAdmobAd();
    return menu;
}

// `buttons_` is declared ahead of the other members because `ads_` is built with a reference to
// its free chips button.
MenuScene::MenuScene() : buttons_(addMenuButtons(*this, [this](TarqButton& button) { buttonPressed(button); })) {
    setName(std::string(nodeName));
    listenForBackKey([this] { onKeyReleased(); });
    if (isConnectedToInternet())
        checkDailyReward();

    const bool sceneryOn = isSceneryOn();
    addSeasonalSwitch(sceneryOn);
    addSpecialEffectToLogo(sceneryOn);
    run(after(houseAdDelay, [this] { showHouseAd(); }));
}

void MenuScene::onEnter() {
    Player::getInstance().attach(*this);
    ads_.startListening();
}

void MenuScene::onExit() {
    // Undoes onEnter() in reverse order. Each attach needs its detach, or the player would go on
    // notifying a menu that has left.
    ads_.stopListening();
    Player::getInstance().detach(*this);
}

void MenuScene::buttonPressed(TarqButton& button) {
    using enum MenuTag;
    switch (static_cast<MenuTag>(button.tag())) {
    case DrawOne:
    case DrawThree:
    case WinningDeal:
    case Duel:
    // These tags double as indices into `modeButtons`, so the enumerators and that table must keep
    // the same order.
    case Tournament: return launch(modeButtons[button.tag()].type);
    case FreeChips: return ThirdPartyManager::showChartboostAd();
    case Profile: return navigation().showProfile();
    case Chips: return navigation().showStore(true);
    case Store: return navigation().showStore(false);
    case Options: return navigation().showOptions();
    case Logo: return popups_.showCredits();
    case Info: return popups_.togglePricePreview();
    }
}

void MenuScene::launch(GameType type) {
    // Classic games can be played offline; every other type needs a connection before the launcher
    // sees it.
    if (isClassic(type) || isConnectedToInternet())
        launcher_.launch(type);
    else
        noConnectionDetected();
}

void MenuScene::onKeyReleased() {
    // A press that closes something is not counted towards leaving the game.
    if (popups_.closeOpenComponent())
        return;
    // The second press in time ends the game. Presses at 0 and 2 seconds make a count of 2; with
    // presses at 0 and 4, the reset at 3 has brought the count back to 0, and the later one counts
    // as the first again.
    if (++backPressCount_ == 2)
        director().end();
    const auto resetBackPressCount = [this] { backPressCount_ = 0; };
    run(after(secondsToConfirmExit, resetBackPressCount));
}

void MenuScene::update() {
    // A profile handed over by the app brings its own.
    buttons_.avatar.showFrame(nameutils::avatarOrFirst(Player::getInstance().generalInfo.avatarName));
    // From the scale at rest: the present one may be that of another pulse, or of a press.
    const Vec2 rest = buttons_.chipsButton.baseScale();
    // The label changes at the top of the pulse, between growing to 1.2 times the size at rest and
    // shrinking back.
    buttons_.chipsButton.restart(
        sequence(scaleTo(0.4f, rest * 1.2f), call([this] { refreshChipsLabel(); }), scaleTo(0.3f, rest)), pulseTag);
}

void MenuScene::refreshChipsLabel() {
    buttons_.chipsButton.setTitleWithImage(std::to_string(Player::getInstance().generalInfo.chip), coinFrame);
}

void MenuScene::checkDailyReward() {
    if (isConnectedToInternet())
        ServerHandler::requestTimeStampInMinutes(onServerTimeResponse);
}

// The time is good for whichever menu is showing when it arrives, and the first one is noted even if none is.
void MenuScene::onServerTimeResponse(std::optional<int> minutes) {
    if (!minutes)
        return;
    // Checked before the streak is touched, so a streak is neither begun nor shown when its reward
    // could not be recorded.
    if (!canPayRecorded()) {
        logInfo("no daily reward while its streak or its chips cannot be saved");
        return;
    }
    const DailyStreak streak = DailyStreak::load();
    // beginningAt() leaves `streak` itself unchanged. On the very first time the new streak is
    // saved, but show() below still receives one that has not begun.
    if (!streak.hasBegun())
        streak.beginningAt(*minutes).save();

    const Scene* root = director().runningScene();
    if (auto* menu = root ? root->childByName<MenuScene>(nodeName) : nullptr)
        menu->dailyReward_.show(streak, *minutes);
}

bool MenuScene::isSceneryOn() {
    // On until the player first uses the switch.
    return userDefaults().getBool(sceneryKey, true);
}

void MenuScene::addSeasonalSwitch(bool on) {
    const float width = contentRect.width;
    // Centred in the content: with a width of 1000 it starts 370 in and is 260 wide, so its middle
    // lies at 500.
    auto& toggle = add<SpringSwitch>(Rect{contentRect.x + 0.37f * width, 0.02f * width, 0.26f * width, 0.091f * width});
    toggle.initOptions(on, 0, SpringSwitch::Look::themed());
    toggle.callback = [this](int /*tag*/, bool nowOn) { onWinterSwitchChanged(nowOn); };
}

void MenuScene::onWinterSwitchChanged(bool on) {
    // Stored first, so that whatever asks isSceneryOn() during the steps below gets the new
    // answer.
    userDefaults().setBool(sceneryKey, on);
    addSpecialEffectToLogo(on);
    navigation().toggleEffect();
}

void MenuScene::addSpecialEffectToLogo(bool /*sceneryOn*/) {
    // Every change of the switch comes through here again; the name keeps a second set of trees
    // from being added.
    if (buttons_.logoButton.childByName("trees"))
        return;
    const Size logo = buttons_.logoButton.contentSize();
    // The factors multiply out to about 97% of the logo's width and 26% of its height.
    const Size size = Size{0.732f * logo.width, 0.194f * logo.height} * 1.33f;
    Sprite& trees = addSprite(buttons_.logoButton, "logo_trees.png", logo.at(0.5f, 0.58f), size, -1);
    trees.setAnchor(anchor::bottom);
    trees.setName("trees");
}

} // namespace solitaire
