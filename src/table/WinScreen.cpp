/*
 * Settles a won game and then presents it. `payWin` compares the game with the stored bests, adds
 * the record bonuses and updates the player's statistics; its result is all that the screen needs
 * to show the win, so opening the screen pays nothing. `initOptions` builds the figures, marks,
 * reward, buttons and stars, and attaches the screen to the player until `onExit`. The balance is
 * rebuilt by `update`, and a pressed button reports its code through `resultCallback`.
 */
#include "table/WinScreen.h"

#include "core/Localization.h"
#include "core/Player.h"
#include "core/nameutils.h"
#include "core/timeconversion.h"
#include "table/captions.h"
#include "ui/ImageTextComponent.h"
#include "ui/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace solitaire {
namespace {

constexpr int recordBonus = 20;
constexpr Color backdropColor{0, 0, 0, 220};
constexpr Color recordColor{131, 233, 88};
constexpr int starCount = 8;
constexpr int starZOrder = 10000;
constexpr int balanceZOrder = 5000;
constexpr std::string_view balanceName = "chiplabel";

// In shares of the content's width.
constexpr float columnStep = 0.25f;
constexpr float widestColumnText = 0.235f;

// Columns 0, 1 and 2 are centred at 0.25, 0.5 and 0.75 of the width.
float acrossOf(int column) {
    return columnStep * static_cast<float>(column + 1);
}

/// "Score" from "Score: %s".
std::string titleOf(std::string_view key) {
    const std::string text = localize(key);
    // Without a colon, `find` gives `npos` and the whole text is kept.
    return text.substr(0, text.find(':'));
}

/// Swells and comes back to its size.
Action pop(float swellSeconds) {
    // The two factors cancel out, 1.25 * 0.8 = 1, so a change to one needs a change to the other.
    return sequence(scaleBy(swellSeconds, 1.25f), scaleBy(0.25f, 0.8f));
}

// Both parts start transparent, so the entrance has to include a fade to full opacity, as those of
// both callers do.
void reveal(ImageTextComponent& amount, const Action& entrance) {
    amount.label().setOpacity(0);
    amount.icon().setOpacity(0);
    amount.runAction(entrance);
}

/// `height` is a share of the content's height.
Label& addColumnText(TarqBaseLayer& screen, std::string text, int column, float up, float height) {
    const Rect content = screen.contentRect;
    Label& label = addLabel(screen, std::move(text), content.at(acrossOf(column), up), height * content.height);
    fitInto(label, {widestColumnText * content.width, height * content.height});
    return label;
}

} // namespace

WinResult payWin(ws_reqs game) {
    Player& player = Player::getInstance();
    // This is a reference into the player's statistics, so every comparison has to be done before
    // `updatePlayerStats` is called.
    const PlayerStatInfo& best = player.statsFor(game.gameType);
    const auto stored = [](int value) { return static_cast<std::uint32_t>(value); };
    // A first win has no earlier best to beat and sets all three records. After that an equal
    // figure is no record, as the comparisons are strict.
    const bool first = best.matchWon == 0;
    WinResult result{game,
                     {first || stored(game.score) > best.bestScore, first || stored(game.seconds) < best.bestTime,
                      first || stored(game.moves) < best.bestMove}};
    // Each record adds 20: a reward of 50 with two records becomes 90. The sum has to be complete
    // before it is passed on below, so that the amount paid and the amount shown agree.
    result.game.reward += recordBonus * static_cast<int>(std::ranges::count(result.records, true));
    player.updatePlayerStats(game.gameType, game.score, game.moves, game.seconds, true, result.game.reward);
    return result;
}

struct WinScreen::Column {
    std::string_view titleKey;
    std::string_view icon;
    Size iconSize; ///< In shares of the screen's width.
    std::string value;
};

void WinScreen::initOptions(const WinResult& result) {
    addTouchHandler(true);
    add<LayerColor>(backdropColor);
    addAvatar();

    const ws_reqs& game = result.game;
    // The order has to be that of `WinResult::records`, because one index picks both the column
    // and its record flag.
    const std::array columns{
        Column{"GAME_SCORE", "ic_score.png", {0.051333f, 0.056394f}, std::to_string(game.score)},
        Column{"GAME_TIME", "ic_time.png", {0.05568f, 0.056376f}, timeconversion::convertToTimeFormat(game.seconds)},
        Column{"GAME_MOVE", "ic_moves.png", {0.066f, 0.0564f}, std::to_string(game.moves)},
    };
    for (int index = 0; const Column& column : columns) {
        addColumn(column, index);
        if (result.records.at(static_cast<std::size_t>(index)))
            addRecordMark(index);
        ++index;
    }

    addReward(game.reward);
    addOption(Exit, "btn_p_exit.png", "RS_EXIT");
    addOption(NewGame, "btn_p_new_game.png", "RS_NEW_GAME");
    for (int star = 0; star < starCount; ++star)
        addStar();

    // `onExit` undoes this, so that the player does not keep a reference to a screen that has
    // gone.
    Player::getInstance().attach(*this);
    update();
    celebrateWin();
}

void WinScreen::update() {
    const float height = contentSize().height;
    // The heading is added only while there is no balance yet, so this test has to come before the
    // removal below. Later updates replace the balance and leave the heading alone.
    if (!childByName(balanceName))
        addLabel(*this, localize("WS_YOU_HAVE"), contentRect.at(0.5f, 0.91f), 0.023f * height);
    removeChildByName(balanceName);

    TarqButton& balance = addBalanceButton(*this, contentSize().at(0.5f, 1.2f), contentRect.width, balanceZOrder);
    balance.setName(std::string(balanceName));
    // The balance starts above the screen at 1.2 of its height, drops to 0.83, rests for 1.5
    // seconds and settles at 0.86.
    balance.run(sequence(moveBy(0.4f, {0, -0.37f * height}), delay(1.5f), moveBy(0.35f, {0, 0.03f * height})));
}

void WinScreen::onExit() {
    Player::getInstance().detach(*this);
}

void WinScreen::addAvatar() {
    Sprite& circle =
        addSprite(*this, "user_circle.png", contentSize().at(0.5f, 0.75f), square(0.2f * contentRect.width));
    // The avatar is a child of the circle, so its place and size are measured in the circle's own
    // content size.
    const std::string& avatar = nameutils::avatarOrFirst(Player::getInstance().generalInfo.avatarName);
    addSprite(circle, avatar, circle.contentSize().center(), circle.contentSize() * 0.83f, 100)
        .run(scaleBy(0.5f, 1.15f));
}

void WinScreen::addColumn(const Column& column, int index) {
    addSprite(*this, column.icon, contentRect.at(acrossOf(index), 0.6f), column.iconSize * contentSize().width);
    addColumnText(*this, titleOf(column.titleKey), index, 0.56f, 0.022f).setColor(white);
    addColumnText(*this, column.value, index, 0.52f, 0.05f);
}

void WinScreen::addRecordMark(int index) {
    // The delay goes by column and not by the number of records: a lone record for moves still
    // waits 0.6 seconds. The text and its bonus share this action and so appear together.
    const Action entrance = sequence(delay(0.3f * static_cast<float>(index)), spawn(fadeTo(0.5f, 255), pop(0.25f)));

    Label& mark = addColumnText(*this, localize("WS_RECORD"), index, 0.48f, 0.02f);
    mark.setColor(recordColor);
    // Without this the mark would be visible during its delay.
    mark.setOpacity(0);
    mark.run(entrance);

    // Half of the frame's width, 0.09 of 0.18, is taken off to centre it under its column.
    const Vec2 corner = contentRect.at(acrossOf(index) - 0.09f, 0.44f);
    const Rect frame{corner.x, corner.y, 0.18f * contentRect.width, 0.07f * contentRect.width};
    reveal(addChipAmount(*this, "+" + std::to_string(recordBonus), frame), entrance);
}

void WinScreen::addReward(int reward) {
    const float height = contentSize().height;
    addLabel(*this, localize("HELP_REWARD"), contentRect.at(0.5f, 0.39f), 0.02f * height);

    // The frame is centred: 0.38 plus half of 0.24 is 0.5.
    const Vec2 corner = contentRect.at(0.38f, 0.3f);
    const Rect frame{corner.x, corner.y, 0.24f * contentRect.width, 0.13f * contentRect.width};
    reveal(addChipAmount(*this, "+" + std::to_string(reward), frame),
           spawn(fadeTo(0.3f, 255), moveBy(0.45f, {0, 0.02f * height}), pop(0.2f)));
}

void WinScreen::addOption(Code code, std::string_view frame, std::string_view titleKey) {
    const auto onOptionPressed = [this, code](TarqButton&) {
        // The callback is looked up at the press, so it may be set after the button is made. An
        // empty one is skipped, since calling it would throw.
        if (resultCallback)
            resultCallback(code);
    };
    TarqButton& button = addCaptionedButton(*this,
                                            {.frame = frame,
                                             .position = contentRect.at(code == Exit ? 0.35f : 0.65f, 0.23f),
                                             .size = square(0.24f * contentRect.width),
                                             .title = localize(titleKey),
                                             .tag = code},
                                            0.29f * contentRect.width, onOptionPressed);
    if (code == Exit)
        button.title()->setColor(exitCaptionColor);
}

void WinScreen::addStar() {
    const auto [width, height] = contentSize();
    Sprite& star = addChild(std::make_shared<Sprite>("star.png"), starZOrder);
    star.setPosition({randomReal(0.02f * width, 0.96f * width), std::lerp(0.9f * width, 0.99f * height, randomReal())});
    // The star starts transparent and its cycle ends so, which lets the loop repeat without a
    // jump. The random times are drawn once for each star, so every star keeps its own rhythm,
    // with a cycle of 11 to 29 seconds.
    star.setOpacity(0);
    // Braces, so that the draws come in the order written.
    star.run(repeatForever(sequence({delay(randomReal(0, 10)), fadeTo(randomReal(3, 5), 255), delay(randomReal(4, 8)),
                                     fadeTo(randomReal(4, 6), 0)})));
}

} // namespace solitaire
