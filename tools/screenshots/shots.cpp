/*
 * Describes each picture as a chain of steps, functions that take a Stage and move it on. Small
 * factories capture their arguments and return such a function, and operator+ joins two into one.
 * Building the list therefore runs no game; the steps run when a shot's arrange is called with a
 * launched Stage. Steps that need no arguments are plain functions, which convert to Steps when
 * combined or stored.
 */
#include "screenshots/shots.h"

#include "compete/SelectRadioButton.h"
#include "screens/review/RateView.h"
#include "ui/WarningView.h"
#include "ui/seasons/HaloweenLayer.h"
#include "ui/seasons/WinterLayer.h"

namespace solitaire {
namespace {

using namespace std::chrono_literals;
using Steps = std::function<void(Stage&)>;

// Move counts for openTable: an opening position, a game well under way, and a limit no game
// reaches, for the shots of a win.
constexpr std::size_t earlyMoves = 12;
constexpr std::size_t lateMoves = 62;
constexpr std::size_t allMoves = SIZE_MAX;

// Runs the left operand first, so a + b + c plays in reading order. The closure owns both parts,
// and one named step can be reused in many shots. At least one operand must already be a Steps,
// because two plain functions can't be added.
Steps operator+(Steps first, Steps second) {
    return [first = std::move(first), second = std::move(second)](Stage& stage) {
        first(stage);
        second(stage);
    };
}

// Steps that many shots share

Steps wait(float seconds) {
    return [seconds](Stage& stage) { stage.advance(seconds); };
}

// The closure keeps the pointer and not the text, so frame must outlive the shot, as a string
// literal does. The same goes for the keys below.
Steps tap(const char* frame) {
    return [frame](Stage& stage) { stage.tapAndWait(frame); };
}

Steps await(const char* key) {
    return [key](Stage& stage) { stage.await(key); };
}

// The age of the last reward separates two shots: 870min is 14.5 hours, less than a day, while 25h
// converts to 1500 minutes and brings up the daily reward.
Steps menu(std::chrono::minutes sinceReward) {
    return [sinceReward](Stage& stage) { stage.openMenu(sinceReward); };
}

// Overloads the step above: a MenuTag opens the menu and taps that item, where a duration only
// opens it.
Steps menu(MenuTag tapped) {
    return [tapped](Stage& stage) { stage.tapMenu(tapped); };
}

Steps table(GameType type, std::size_t moves) {
    return [type, moves](Stage& stage) { stage.openTable(type, moves); };
}

// The results lead to the announcement: {true, false} plays two matches and then waits for
// TOUR_LOST, while an empty list waits for the quarter-final without playing. The extra second
// lets the announcement settle before the picture.
Steps bracketAfter(std::vector<bool> wins, const char* announcementKey) {
    return [wins = std::move(wins), announcementKey](Stage& stage) {
        stage.playTournamentMatches(wins);
        stage.await(announcementKey);
        stage.advance(1);
    };
}

Steps warning(WarningType type) {
    return [type](Stage& stage) {
        stage.openMenu();
        TarqBaseLayer& screen = stage.currentScreen();
        // The popup takes its size from the screen it is added to, so the menu must be open first.
        // Each type gets the same sample arguments.
        addPopup<WarningView>(screen, dialogSize(screen)).initOptions(type, {}, 2, "5000");
    };
}

/// Behind the menu, in place of the spring.
template <class Scenery>
void scenery(Stage& stage) {
    stage.openMenu();
    // Toggled before the new scenery is added, while the menu still has its own effect. The eight
    // seconds that follow show the scenery in motion and not at its first frame.
    stage.root().toggleEffect();
    stage.root().add<Scenery>();
    stage.advance(8);
}

// Steps of single shots

void back(Stage& stage) {
    // What this leads to depends on the game: with moves left it gives table-leave, and after a
    // win it gives win-result.
    stage.pressBack();
    stage.advance(0.6f);
}

void useLeftHand(Stage&) {
    // Changes the player after launch, so it must come before the table step for the table to be
    // set up with it; the same holds for usePicture.
    Stage::player().preferenceInfo.leftHanded = true;
}

void usePicture(Stage& stage) {
    // Selects the background that the profile so far only owns.
    Stage::player().preferenceInfo.background = stage.look.background;
}

void chooseHighestStake(Stage& stage) {
    // Expects the bet dialog to be open already. The chips drop from the profile's 2750 to 400,
    // and the tap then lands at 85 percent of the selector's width, halfway up, on its right-hand
    // end.
    Stage::setChips(400);
    stage.tap(stage.find<SelectRadioButton>()->worldBox().at(0.85f, 0.5f));
    stage.advance(0.6f);
}

void playUntilAutoComplete(Stage& stage) {
    // Follows a table opened with 0 moves, so the whole game up to that point is played here.
    stage.play.playUntilAutoComplete();
}

void askInVainForHint(Stage& stage) {
    stage.play.table().noHint();
}

void letRivalFinish(Stage& stage) {
    // Makes the same call on the rival's view that askInVainForHint makes on the player's table.
    // It needs a duel, where there is a rival's view. Conceding after it ends the duel: 62 moves
    // give duel-won, none give duel-lost. Without it, conceding leaves duel-waiting.
    stage.play.table().aiView()->noHint();
}

void askForRating(Stage& stage) {
    // Added in front of the result. The callback ignores the answer, since only the picture
    // matters.
    stage.root().addChild(std::make_shared<RateView>(), frontmost).initOptions(100, [](bool) {});
}

} // namespace

// The list's order is the order in which pictures are taken. Names must be unique, because each
// becomes a file name and a second use would overwrite the first picture.
std::vector<Shot> allShots() {
    using enum GameType;
    // Named chains are copied into each shot that extends them, so help is profile plus one tap,
    // and help-tournament adds another.
    const Steps classicGame = table(DrawOne, earlyMoves);
    const Steps duel = table(Duel, lateMoves);
    const Steps profile = menu(MenuTag::Profile);
    const Steps help = profile + tap("btn_info.png");
    // A pointer to a member function fits Steps too: the Stage passed in becomes the object it is
    // called on.
    const Steps entering = &Stage::enterTournament;

    // clang-format off
    std::vector<Shot> shots{
        {"splash",                  wait(1.5f)},
        {"menu",                    menu(870min)},
        {"menu-winter",             scenery<WinterLayer>},
        {"menu-autumn-night",       scenery<HaloweenLayer>},
        {"menu-fees",               menu(MenuTag::Info)},
        {"menu-credits",            menu(MenuTag::Logo)},
        {"menu-daily-reward",       menu(25h)},
        {"bet-duel",                menu(MenuTag::Duel)},
        {"bet-tournament",          menu(MenuTag::Tournament)},
        {"bet-too-high",            menu(MenuTag::Tournament) + chooseHighestStake},
        {"busy-deal",               menu(MenuTag::WinningDeal)},
        {"busy-opponent",           menu(MenuTag::Duel) + tap("btn_action.png")},
        {"busy-tournament",         menu(MenuTag::Tournament) + tap("btn_action.png")},
        {"store",                   menu(MenuTag::Store)},
        {"store-end",               menu(MenuTag::Chips) + wait(1)},
        {"options",                 menu(MenuTag::Options)},
        {"profile",                 profile},
        {"profile-draw-three",      profile + tap("btn_draw_three.png")},
        {"profile-winning-deal",    profile + tap("btn_winning_deal.png")},
        {"profile-duel",            profile + tap("btn_duel.png")},
        {"profile-tournament",      profile + tap("btn_tournament.png")},
        {"help",                    help},
        {"help-tournament",         help + tap("btn_tournament.png")},
        {"table-draw-one",          classicGame},
        {"table-draw-one-late",     table(DrawOne, lateMoves)},
        {"table-draw-three",        table(DrawThree, earlyMoves)},
        {"table-draw-three-late",   table(DrawThree, lateMoves)},
        {"table-winning-deal",      table(WinningDeal, earlyMoves)},
        {"table-winning-deal-late", table(WinningDeal, lateMoves)},
        {"table-left-handed",       useLeftHand + table(DrawThree, earlyMoves)},
        {"table-picture",           usePicture + table(DrawOne, lateMoves)},
        {"table-auto-complete",     table(DrawOne, 0) + playUntilAutoComplete + wait(2)},
        {"table-no-hint",           classicGame + askInVainForHint + wait(0.5f)},
        {"table-exit",              classicGame + tap("btn_exit.png")},
        {"table-replay",            classicGame + tap("btn_replay.png")},
        {"table-leave",             classicGame + back},
        {"table-options",           classicGame + tap("btn_inGameSettings.png")},
        {"win-waterfall",           table(DrawOne, allMoves) + wait(14)},
        {"win-carousel",            table(WinningDeal, allMoves) + wait(3.6f)},
        {"win-result",              table(DrawOne, allMoves) + back + wait(2)},
        {"win-rating",              table(DrawOne, allMoves) + back + askForRating + wait(2)},
        {"duel",                    table(Duel, earlyMoves)},
        {"duel-late",               duel},
        {"duel-exit",               duel + tap("btn_exit.png")},
        {"duel-hurry",              duel + letRivalFinish + wait(2.5f)},
        {"duel-waiting",            duel + tap("btn_concede.png") + wait(2)},
        {"duel-lost",               table(Duel, 0) + wait(60) + letRivalFinish + tap("btn_concede.png")},
        {"duel-won",                duel + letRivalFinish + tap("btn_concede.png") + wait(2)},
        {"bracket-filling",         entering + wait(2)},
        {"bracket-connecting",      entering + await("ACT_ESTAB") + wait(0.6f)},
        {"bracket-quarter-final",   bracketAfter({}, "TOUR_QUART")},
        {"bracket-semi-final",      bracketAfter({true}, "TOUR_SEMI")},
        {"bracket-final",           bracketAfter({true, true}, "TOUR_FINAL")},
        {"bracket-lost",            bracketAfter({true, false}, "TOUR_LOST")},
        {"bracket-second",          bracketAfter({true, true, false}, "TOUR_SECOND")},
        {"bracket-first",           bracketAfter({true, true, true}, "TOUR_FIRST")},
    };
    // clang-format on
    for (int type = 1; type <= static_cast<int>(WarningType::BuyBackground); ++type)
        shots.push_back({"warning-" + std::to_string(type), warning(static_cast<WarningType>(type))});
    // The warnings are named by their enum values, from warning-1 up to and including
    // BuyBackground. The loop relies on those values having no gaps, and a type added after
    // BuyBackground gets no picture until the bound is moved.
    return shots;
}

} // namespace solitaire
