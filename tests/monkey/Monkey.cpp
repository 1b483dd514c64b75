/*
 * Plays the game through its test harness by drawing weighted random events, and checks after each
 * that the boards are still consistent. act() is the step that a test repeats: it may change the
 * mood, draws and notes an event, runs it, checks the boards and empties the logs. In the keen
 * mood most events pursue one errand until the ledger counts a new success for it; in the wild
 * mood most are aimless touches. Input, time and launches end in observe(), which audits the
 * ledger and notes the sights. The monkey's own choices come from random_, so a new draw, or a
 * changed order of draws, gives another run for the same seed.
 */
#include "Monkey.h"

#include "compete/SelectBetScreen.h"
#include "compete/SolitaireAIView.h"
#include "compete/TournamentObject.h"
#include "core/FileOperation.h"
#include "engine/base/MainThread.h"
#include "engine/input/InputDispatcher.h"
#include "engine/io/FileWriter.h"
#include "engine/io/UserDefaults.h"
#include "host/common/AdEvents.h"
#include "screens/MenuScene.h"
#include "screens/ProfileScene.h"
#include "screens/StoreScene.h"
#include "screens/reward/DailyRewardView.h"
#include "support/bundleFile.h"
#include "table/SavedGame.h"
#include "ui/WarningView.h"

#include <numeric>

namespace solitaire {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;

// wait() cuts time into frames of at most this, so that 6 seconds become 24 frames.
constexpr float longestFrame = 0.25f;
constexpr std::size_t trailLength = 40;
/// More than any won game takes.
constexpr int movesOfAHopelessGame = 260;
/// With fewer than ten, a card takes it for a tap.
constexpr int movesOfADrag = 12;
constexpr int safeLead = 80;

// In events
constexpr int longestErrand = 800;
// One keen mood in four is cut to this length too, see changeMood().
constexpr int longestRomp = 300;

// The entries are looked up in the ledger and must be spelt as it spells them. shop() and
// wantsToConcede() compare some of them as well. One start may serve two entries: both prizes
// begin at the tournament's button.
const std::array errands{
    Errand{MenuTag::DrawOne, "Draw One won"},
    Errand{MenuTag::DrawThree, "Draw Three won"},
    Errand{MenuTag::WinningDeal, "Winning Deal won"},
    Errand{MenuTag::Duel, "Duel won"},
    Errand{MenuTag::Tournament, "first prize"},
    Errand{MenuTag::Tournament, "second prize"},
    Errand{MenuTag::Store, "background"},
    Errand{MenuTag::Store, "deck"},
    Errand{MenuTag::Chips, "colour"},
};

constexpr std::string_view houseAdAtEveryLaunch = R"({"ios": {}, "android": {
    "NumberOfAdShowsInConsecutiveSessions": 9999,
    "ads": [{"name": "other", "priority": 1, "url": "https://store.test/other",
             "image": {"use_local_image": true, "is_sprite_frame": true, "local_image_path": "star.png"}}]}})";

/// The shipped limits, with a store page: the game ships none, and asks for no rating without one.
constexpr std::string_view ratingWithAStorePage = R"({"android": {
    "LaunchLimit": 3, "UserEventLimit": 3, "LaunchForReminding": 5, "Reward": 100, "Url": "https://store.test/solitaire"}})";

/// The text that the game would save now, if any.
std::optional<std::string> unfinishedGame(const GameHarness& game) {
    // Without a table, in a match, or once the game is won there is nothing to resume, and the
    // answer is nullopt. leaveAndKill() compares the text from before a restart with the one after
    // it, so whatever does not survive a restart is evened out below, on a copy.
    const auto* table = game.screen<GameScene>();
    if (!table || !isClassic(table->gameState().gameType) || table->cardManager().isWon())
        return std::nullopt;
    SavedBoard board = table->cardManager().snapshot();
    board.timerActive = true; // The options stop the clock, and they do not come back with the game.
    for (auto& pile : board.gameCards)
        for (CardStruct& entry : pile)
            entry.place = 0; // Written, but never read.
    return savedgame::format({board.gameType, board});
}

} // namespace

// Both generators get the seed: random_ for the monkey's choices, and the game's own before the
// launch, so that what the game draws while starting can be repeated too.
Monkey::Monkey(GameHarness& game, std::uint32_t seed) : game_(game), random_(seed) {
    seedRandom(seed);
    install(13'000);
}

void Monkey::act() {
    // The counter starts at zero and keen_ at false, so the first event of a run already sets out
    // on an errand. An errand also ends early, as soon as its entry has been booked once more.
    if (--eventsInMood_ <= 0 || (keen_ && ledger_.count(errand_.entry) > successesBefore_))
        changeMood();
    const Event& event = drawEvent();
    // The note comes before the event, because press() appends its point to the newest entry of
    // the trail.
    note(event.name);
    (this->*event.happen)();
    // The back key on the menu ends the game. Starting it again here gives the next event a
    // running game.
    if (director().isEnding())
        leaveAndKill();
    checkBoards();

    // Open requests are not cleared with the logs: they wait for answerRequest() or findMenu().
    game_.clearLog();
    game_.fakeHost.events.clear();
    game_.fakeHost.loggedEvents.clear();
}

const Monkey::Event& Monkey::drawEvent() {
    // clang-format off
    static constexpr std::array events{
        Event{"tap something",     &Monkey::tapSomething,     3000,   40},
        Event{"tap again",         &Monkey::tapAgain,          500,   20},
        Event{"tap anywhere",      &Monkey::tapAnywhere,       700,   20},
        Event{"hold",              &Monkey::hold,              700,   20},
        Event{"slide",             &Monkey::slide,             400,   20},
        Event{"lift",              &Monkey::lift,              700,   20},
        Event{"drag",              &Monkey::drag,              400,   20},
        Event{"carry a card",      &Monkey::carryCard,         400,   40},
        Event{"turn the wheel",    &Monkey::turnWheel,         150,    5},
        Event{"type",              &Monkey::type,              200,    5},
        Event{"back",              &Monkey::pressBack,         400,    5},
        Event{"pursue the errand", &Monkey::pursueErrand,     1000, 9600},
        Event{"pass time",         &Monkey::passTime,          800,   50},
        Event{"stay away",         &Monkey::stayAway,          200,    2},
        Event{"kill",              &Monkey::kill,               12,    1},
        Event{"leave and kill",    &Monkey::leaveAndKill,       20,    2},
        Event{"reinstall",         &Monkey::reinstall,           1,    0},
        Event{"change connection", &Monkey::changeConnection,  120,    2},
        Event{"answer a request",  &Monkey::answerRequest,     500,   50},
        Event{"ad event",          &Monkey::sendAdEvent,       200,   20},
        Event{"draw",              &Monkey::draw,                2,    1},
        Event{"let cards settle",  &Monkey::letCardsSettle,    100,   30},
        Event{"find the menu",     &Monkey::findMenu,           40,    1},
    };
    // clang-format on
    const auto weight = keen_ && eventsInFit_ == 0 ? &Event::whenKeen : &Event::whenWild;
    // The weights were chosen before this counts down, so a fit of n gives n wild events. It runs
    // out in the wild mood as well.
    eventsInFit_ = std::max(eventsInFit_ - 1, 0);
    // The lot lies between 0 and the sum of the weights less one, so the search below finds an
    // event in every case. A wild lot of 3200 becomes 200 after "tap something" and -300 after
    // "tap again", which is thus drawn. An event of weight 0 cannot take the lot below zero, so
    // "reinstall" is not drawn while keen.
    int lot = upTo(std::transform_reduce(events.begin(), events.end(), 0, std::plus(), std::mem_fn(weight)));
    return *std::ranges::find_if(events, [&](const Event& event) { return (lot -= event.*weight) < 0; });
}

void Monkey::changeMood() {
    keen_ = !keen_;
    // Three errands in four may last the full 800 events. The fourth, like a romp, gets between 1
    // and 300.
    eventsInMood_ = keen_ && !oneIn(4) ? longestErrand : 1 + upTo(longestRomp);
    if (!keen_)
        return;

    // What has succeeded least often is likeliest to be tried next.
    errand_ = oneOf(errands);
    // Five draws in all, of which the entry with the fewest successes is kept; on a tie the
    // earlier draw stays. Even the most frequent errand can still come up, when all five draws hit
    // it.
    for (int draw = 0; draw < 4; ++draw)
        if (const Errand other = oneOf(errands); ledger_.count(other.entry) < ledger_.count(errand_.entry))
            errand_ = other;
    successesBefore_ = ledger_.count(errand_.entry);
    note("set out for: " + errand_.entry);
    // The romp before may have left the phone offline.
    game_.fakeHost.connected = true;
    findMenu();
}

void Monkey::note(std::string event) {
    trail_.push_back(std::move(event));
    if (trail_.size() > trailLength)
        trail_.pop_front();
}

// Whether play has ended and what the score is are known both to the table's state and to its
// board, and the two have to agree. In a match the opponent's board is examined too. Other screens
// have no board.
void Monkey::checkBoards() const {
    const auto* table = game_.screen<GameScene>();
    if (!table)
        return;
    const CardManager& board = table->cardManager();
    EXPECT_EQ(board.findInconsistency(), std::nullopt);
    EXPECT_EQ(table->gameState().score, board.score());
    EXPECT_FALSE(table->gameState().gameOver && board.isPlaying());
    if (table->aiView()) {
        EXPECT_EQ(table->aiView()->cardManager().findInconsistency(), std::nullopt);
    }
}

// The finger

std::vector<TarqButton*> Monkey::liveButtons(const Node& root) const {
    // Keeps the buttons that a tap on their centre can reach: one that is partly visible but has
    // its centre off the screen is left out.
    auto buttons = game_.findAll<TarqButton>(&root);
    std::erase_if(buttons, [](const TarqButton* button) {
        return !button->touchable() || !GameHarness::isShown(*button) ||
               !Rect::of(visibleSize()).contains(button->worldBox().center());
    });
    return buttons;
}

/// The frontmost popup, or else the screen.
const Node& Monkey::frontLayer() const {
    const Node* front = &game_.scene();
    // Goes down one layer per round. Among the children the last match wins, and the loop ends
    // when a round finds nothing deeper, which leaves parent and front equal. A scene without any
    // layer is returned itself.
    for (const Node* parent = nullptr; parent != front;) {
        parent = front;
        for (const auto& child : parent->children())
            if (dynamic_cast<TarqBaseLayer*>(child.get()) || dynamic_cast<BaseComponent*>(child.get()))
                front = child.get();
    }
    return *front;
}

Vec2 Monkey::anywhere() {
    // Drawn in a statement of its own, because C++ leaves the order in which arguments are
    // evaluated open, and the same seed could then give another point with another compiler.
    const float across = fraction();
    return visibleSize().at(across, fraction());
}

// One time in eight the whole scene is the target instead of the front layer, so that things
// behind a popup are touched as well. On a table the choice is usually a card, elsewhere usually a
// button, and otherwise the centre of some node.
Vec2 Monkey::somethingToTouch() {
    const Node& layer = oneIn(8) ? game_.scene() : frontLayer();
    if (const auto* table = dynamic_cast<const GameScene*>(&layer); table && !oneIn(5)) {
        const Pile& pile = table->cardManager().lines()[upTo(piles::count)];
        // Near the card's edge, since another card of the pile may lie over its centre.
        return (oneIn(2) ? pile.back() : oneOf(pile))->interface->boundingBox().at(0.5f, 0.9f);
    }
    if (const auto buttons = liveButtons(layer); !buttons.empty() && !oneIn(3))
        return oneOf(buttons)->worldBox().center();
    // Switches, pickers, tabs and the name field are no buttons.
    const auto nodes = game_.findAll(&layer);
    const Vec2 point = nodes.empty() ? anywhere() : oneOf(nodes)->worldBox().center();
    // A node may have its centre outside the screen, where no finger can get.
    return Rect::of(visibleSize()).contains(point) ? point : anywhere();
}

// Needs an entry in the trail, which act() or changeMood() has made. finger_ keeps the point for
// what follows: lift(), moveTo() and tapAgain() go on from there.
void Monkey::press(Vec2 point) {
    trail_.back() += ' ' + testing::PrintToString(point);
    director().input().touchBegan(finger_ = point);
    afterInput();
}

void Monkey::moveTo(Vec2 point, int moves) {
    for (; moves > 0; --moves) {
        // Each move covers its share of what is left, which makes equal steps that end on the
        // point. With three moves from 0 to 120 these are a third of 120, half of 80 and the whole
        // of 40.
        finger_ = finger_ + (point - finger_) * (1 / static_cast<float>(moves));
        director().input().touchMoved(finger_);
        frame(Director::frameInterval);
    }
}

// Also runs when no finger is down, as a wild event or from findMenu(), and then the game gets an
// end without a beginning.
void Monkey::lift() {
    director().input().touchEnded(finger_);
    afterInput();
}

void Monkey::tap(Vec2 point) {
    press(point);
    lift();
}

/// Of the front layer's buttons that show one of the frames.
bool Monkey::tapFrontmost(std::initializer_list<std::string_view> frames) {
    const auto buttons = liveButtons(frontLayer());
    // Searched from the back, so that of several matches the last one found is tapped. The callers
    // that have another way to go on use the result to choose it.
    const auto found = std::find_if(buttons.rbegin(), buttons.rend(), [&](const TarqButton* button) {
        return std::ranges::count(frames, button->imageName()) > 0;
    });
    if (found == buttons.rend())
        return false;
    tap((*found)->worldBox().center());
    return true;
}

// Time

void Monkey::frame(float seconds) {
    game_.step(seconds);
    observe();
}

void Monkey::wait(float seconds) {
    for (; seconds > 0; seconds -= longestFrame)
        frame(std::min(seconds, longestFrame));
}

/// A slow device gathers several inputs before it makes its next frame.
void Monkey::afterInput() {
    // Looks at once, since in half the cases no frame follows and the next input comes straight
    // after this one.
    observe();
    if (!oneIn(2))
        frame(Director::frameInterval);
}

// The order matters: the writes are finished first, then what they have queued for the main thread
// runs, and only then is the ledger audited. Otherwise a payment would be noticed one observation
// late.
void Monkey::observe() {
    // A reward recorded in the settings is paid once its record is on disk, a frame or so after the tap.
    fileWriter().flush();
    runMainThreadQueue();
    ledger_.audit();
    sights_.look(game_);
}

// What the player does

void Monkey::slide() {
    // Starts wherever the finger was last, pressed or not. Half the slides are long enough to
    // count as a drag; the others have 1 to 12 moves and may pass for a tap.
    const Vec2 goal = somethingToTouch();
    moveTo(goal, oneIn(2) ? movesOfADrag : 1 + upTo(movesOfADrag));
}

void Monkey::drag() {
    hold();
    slide();
    lift();
}

/// Picks a card up and drops it on some pile, often after something else has happened meanwhile.
void Monkey::carryCard() {
    const auto* table = game_.screen<GameScene>();
    if (!table)
        return;
    const Lines& lines = table->cardManager().lines();
    // Fixed before the press, which may already set cards moving.
    const Vec2 goal = oneOf(lines).back()->interface->position();
    press(oneOf(lines).back()->interface->position());
    moveTo(goal, movesOfADrag);
    if (oneIn(2))
        (this->*oneOf(std::array{&Monkey::passTime, &Monkey::passTime, &Monkey::pressBack, &Monkey::stayAway}))();
    // What happened in the middle may have closed the table, so neither it nor its lines are used
    // from here on; letCardsSettle() looks for the table afresh.
    letCardsSettle();
}

void Monkey::turnWheel() {
    // Drawn before the amount for the same reason as the two parts of anywhere().
    const Vec2 point = anywhere();
    game_.turnWheel(point, 20 * fraction() - 10);
    observe();
}

void Monkey::type() {
    // Names that are hard to store, cut or draw: several bytes to a character, format specifiers,
    // quotes, blanks and bytes that are not UTF-8. The sv suffix keeps the length, so the zero
    // byte is a text of one character and not an empty one.
    constexpr std::array texts{
        "a"sv,        "Zoë"sv, "Ярослава"sv, "名前"sv, "🂡"sv, "%s%n"sv, "\"\\"sv, " \n\t"sv, "far too long a name"sv,
        "\xC3\xFF"sv, "\0"sv};
    if (oneIn(10))
        director().input().enterPressed();
    if (oneIn(3))
        game_.pressBackspace();
    else
        game_.type(oneOf(texts));
    observe();
}

void Monkey::pressBack() {
    director().input().backKeyReleased();
    afterInput();
}

// What lies in front decides the next step: play a table, start the errand from the menu, or shop.
// On any other layer an open request is answered first, then a button that leads onward is tapped.
// If there is none, the monkey waits when the tournament's own screen is in front, and else tries
// a random tap.
void Monkey::pursueErrand() {
    const Node& front = frontLayer();
    if (const auto* table = dynamic_cast<const GameScene*>(&front))
        play(*table);
    else if (dynamic_cast<const MenuScene*>(&front))
        tap(front.childByTag(errand_.start)->worldBox().center());
    else if (dynamic_cast<const StoreScene*>(&front))
        shop();
    else if (!game_.fakeHost.requests.empty())
        answerRequest();
    else if (!tapFrontmost({"btn_action.png", "btn_p_new_game.png", "btn_default_positive.png"}))
        game_.state() == GAME_STATE::GS_TOURNAMENT&&& front == game_.root().currentScreen() ? wait(2) : tapSomething();
}

void Monkey::shop() {
    const std::string stem = errand_.entry == "colour" ? "skin" : errand_.entry == "deck" ? "deck" : "bg";
    // Unlike liveButtons(), this keeps the buttons outside the screen, because the wheel can bring
    // them in.
    auto buttons = game_.findAll<TarqButton>();
    std::erase_if(buttons, [&](const TarqButton* button) { return !button->parent()->name().starts_with(stem); });
    if (buttons.empty()) {
        // Ends the errand: the next act() counts below zero and changes the mood.
        eventsInMood_ = 0;
        return;
    }
    const Vec2 button = oneOf(buttons)->worldBox().center();
    // A button close to the upper or lower edge is scrolled towards the middle instead of tapped,
    // and a later call picks again. On a screen 960 high, one at 900 is at 0.94 and turns the
    // wheel by 3; one at 30 is at 0.03 and turns it by -3.
    if (const float height = button.y / visibleSize().height; height > 0.05f && height < 0.9f)
        tap(button);
    else
        game_.turnWheel(visibleSize().center(), height > 0.5f ? 3 : -3);
    wait(0.5f);
    // A warning instead of a purchase ends the errand. Half the time a new installation follows,
    // which may start with more chips.
    if (dynamic_cast<const WarningView*>(&frontLayer())) {
        if (oneIn(2))
            reinstall();
        eventsInMood_ = 0;
    }
}

// Makes one step and returns, since a tap or leaveAndKill() may take the table away. A fit begun
// here changes only the events drawn afterwards. When a match is over the monkey just lets time
// pass; after other games it also leaves by the exit button, one time in three.
void Monkey::play(const GameScene& table) {
    CardManager& board = table.cardManager();
    const bool isOver = table.gameState().gameOver;
    const bool mayAutoComplete = game_.findSprite("bttn_auto_complete.png");
    // The end of a game is where most can go wrong.
    if ((isOver || mayAutoComplete) && oneIn(table.aiView() ? 60 : 8))
        eventsInFit_ = 1 + upTo(12);

    if (isOver && !table.aiView() && oneIn(3))
        tapFrontmost({"btn_exit.png"});
    else if (isOver)
        wait(3 * fraction());
    else if (table.aiView() && wantsToConcede(table))
        tapFrontmost({"btn_concede.png"});
    else if (board.move() > movesOfAHopelessGame)
        tapFrontmost({"btn_exit.png"});
    else if (mayAutoComplete && oneIn(3))
        tapFrontmost({"bttn_auto_complete.png"});
    else if (isClassic(board.gameType()) && oneIn(200))
        leaveAndKill();
    else
        playHint(board);
}

/// The scores decide a match, whoever concedes.
bool Monkey::wantsToConcede(const GameScene& table) {
    // Needs an opponent's view, which play() has made sure of. On an errand for the second prize
    // the final is conceded whatever the score. Any other match is conceded only with a lead of 81
    // or more, and then one time in twenty.
    const int lead = table.cardManager().score() - table.aiView()->cardManager().score();
    const bool throwsFinal =
        errand_.entry == "second prize" && TournamentObject::getInstance().state() == TournamentState::Final;
    return throwsFinal || (lead > safeLead && oneIn(20));
}

void Monkey::playHint(CardManager& board) {
    const Card* hinted = peekHint(board);
    // Without a hint the stock is tapped, just as when the hinted card lies there.
    const Place place = hinted ? board.getPlace(*hinted) : Place{piles::stock, 0};
    const TablePlay table(game_);
    tap(place.pile == piles::stock ? table.geometry().stockBox().center() : table.gripOf(place));
    frame(longestFrame);
}

// What the phone and the network do

void Monkey::passTime() {
    // Mostly short waits: the last of the twelve entries is the long one, up to 90 seconds in a
    // quarter of the calls and up to 20 in the others.
    wait(fraction() *
         oneOf(std::array{0.05f, 0.05f, 0.3f, 0.3f, 0.3f, 1.f, 1.f, 3.f, 3.f, 3.f, 6.f, oneIn(4) ? 90.f : 20.f}));
}

void Monkey::stayAway() {
    // The finger does not stay on the glass when the player leaves. The negative absence below is
    // a clock that was put back.
    director().input().touchCancelled();
    game_.stayAway(oneOf(std::array<std::chrono::seconds, 9>{1s, 10s, 11s, 14s, 15s, 2h, 24h, 24h, -1h}));
    observe();
}

void Monkey::kill() {
    // A copy from before the launch. The new launch has only what is on disk, so a difference
    // means that a change was still in memory alone.
    const PlayerRecord record = game_.player();
    launch();
    EXPECT_TRUE(record == game_.player()) << "a change of the profile had not been saved";
}

// The game is noted before it goes into the background and again after the restart. Both may be
// nullopt: then the check demands that no unfinished game turns up, for instance after a win.
void Monkey::leaveAndKill() {
    director().input().touchCancelled();
    const auto left = unfinishedGame(game_);
    game_.enterBackground();
    ledger_.audit();
    kill();
    EXPECT_EQ(unfinishedGame(game_), left);
}

void Monkey::reinstall() {
    game_.uninstall();
    install(oneOf(std::array{50, 400, 13'000, 30'000}));
}

// The chips and both configuration files have to be in place before launch() starts the game that
// reads them.
void Monkey::install(std::uint64_t chips) {
    game_.setChips(chips);
    FileOperation::writeToFile("house_ads_details.json", houseAdAtEveryLaunch, false);
    bundleFile(game_, "review_config.json", ratingWithAStorePage);
    launch();
}

void Monkey::launch() {
    game_.language = oneOf(std::array{"en", "de", "es", "fr", "id", "it", "pt", "ru", "tr", "ja"});
    game_.frameSize = oneOf(std::array<PixelSize, 5>{{{540, 960}, {540, 960}, {540, 960}, {540, 1170}, {1200, 1920}}});
    if (oneIn(12))
        game_.appVersion = "1." + std::to_string(upTo(1000));
    game_.launch();
    // Opened for the freshly loaded game before observe() audits it.
    ledger_.open();
    observe();
}

void Monkey::changeConnection() {
    game_.fakeHost.connected = oneOf(std::array<std::optional<bool>, 5>{true, true, true, false, std::nullopt});
}

/// Any of the open requests, however long it has waited.
void Monkey::answerRequest() {
    auto& requests = game_.fakeHost.requests;
    if (requests.empty())
        return;
    // answer() is told a server and not a request, so the chosen one goes to the front, where it
    // is the first for its server.
    std::swap(requests.front(), requests[upTo(static_cast<int>(requests.size()))]);
    const bool forDeal = requests.front().request.url.find(FakeHost::dealServer) != std::string::npos;
    const std::string_view server = forDeal ? FakeHost::dealServer : FakeHost::timeServer;

    HttpResponse response{200, goodAnswer(server)};
    // The body must not be empty, as upTo(0) would divide by zero; goodAnswer() returns some text
    // for either server. The position is drawn even if unused.
    const auto somewhere = static_cast<std::size_t>(upTo(static_cast<int>(response.body.size())));
    // Twelve answers in sixteen stay good. The others get a bad status, lose at least their last
    // character, have one byte overwritten, or are replaced by something that is no answer or a
    // number at or beyond the limits of an int.
    switch (upTo(16)) {
    case 0: response.status = oneOf(std::array{0, 404, 500}); break;
    case 1: response.body.resize(somewhere); break;
    case 2: response.body[somewhere] = static_cast<char>(upTo(256)); break;
    case 3: response.body = oneOf(std::array{"<html>", "{}", "-1", "2147483647", "-2147483648", "99999999999"}); break;
    default: break;
    }
    game_.fakeHost.answer(server, std::move(response));
    frame(Director::frameInterval);
}

std::string Monkey::goodAnswer(std::string_view server) {
    // Whole minutes, with the seconds cut off.
    if (server == FakeHost::timeServer)
        return std::to_string(game_.now / 1min);
    // The first deal is sure to be winnable; the higher score is out of reach.
    return R"({"cards": ")" + std::string(firstGameDeal) + R"(", "score": ")" + (oneIn(3) ? "9000" : "150") + R"("})";
}

// The events come whether or not the game has asked for an ad. After a reward the ledger is told
// of the video before the frame at the end, whose audit would otherwise meet a payment that it
// cannot explain.
void Monkey::sendAdEvent() {
    using Video = AdMostRewardedAdListener;
    using Interstitial = AdMostInterstitalAdListener;
    game_.fakeHost.rewardedAdAvailable = oneIn(2);
    switch (upTo(4)) {
    case 0:
        postAdEvent(&Video::rewardedOnReward, upTo(1000));
        ledger_.videoWatched();
        break;
    case 1: postAdEvent(&Video::rewardedOnFail, 1); break;
    case 2:
        postAdEvent(oneOf(std::array{&Video::rewardedOnReady, &Video::rewardedOnShow, &Video::rewardedOnComplete,
                                     &Video::rewardedOnDismiss}),
                    "");
        break;
    default:
        postAdEvent(oneOf(std::array{&Interstitial::interstitialOnReady, &Interstitial::interstitialOnShow,
                                     &Interstitial::interstitialOnDismiss}),
                    "");
    }
    frame(Director::frameInterval);
}

// The checks that take time

void Monkey::letCardsSettle() {
    lift();
    const auto* table = game_.screen<GameScene>();
    if (!table)
        return;
    // The table can be gone after the wait, and the raw pointer would then dangle. The check on
    // lifetime therefore has to stand first in the condition.
    const auto lifetime = table->weak_from_this();
    const int moves = table->cardManager().move();
    wait(2);
    // Auto-complete plays on by itself, and a win sends the cards flying.
    if (!lifetime.expired() && table->cardManager().move() == moves && !table->cardManager().isWon())
        TablePlay(game_).expectCardsAtRest();
}

void Monkey::findMenu() {
    constexpr int mostAttempts = 30;
    // A finger still down from the last mood would disturb the taps that follow.
    lift();
    for (int attempt = 0; attempt < mostAttempts; ++attempt) {
        // The real client gives up on a request after a while.
        while (game_.fakeHost.answer("", {}))
            frame(0);
        if (menuAnswers())
            return;
        // This popup closes only when its reward is collected. Elsewhere the buttons that leave or
        // decline come first. The other closing buttons are tried on every second attempt, so that
        // the back key gets its turn where they lead nowhere.
        const bool isDailyReward = dynamic_cast<const DailyRewardView*>(&frontLayer());
        const bool tapped =
            isDailyReward ? tapFrontmost({"btn_action.png"})
                          : tapFrontmost({"btn_p_exit.png", "btn_default_negative.png"}) ||
                                (attempt % 2 == 0 && tapFrontmost({"okey.png", "btn_exit.png", "btn_close_2.png"}));
        // On the menu the key would end the game.
        if (!tapped && !game_.screen<MenuScene>())
            pressBack();
        wait(0.5f);
    }
    // The failure ends the run, since the test stops at the first one.
    ADD_FAILURE() << "there is no way back to the menu";
}

/// By the way to the profile and back.
bool Monkey::menuAnswers() {
    const auto* menu = game_.screen<MenuScene>();
    if (!menu)
        return false;
    // That the menu exists is not enough: a popup over it could swallow the tap. Only when the
    // profile opens is the menu known to take input. If not, findMenu() goes on trying.
    tap(menu->childByTag(MenuTag::Profile)->worldBox().center());
    if (!game_.screen<ProfileScene>())
        return false;
    pressBack();
    return game_.screen<MenuScene>();
}

} // namespace solitaire
