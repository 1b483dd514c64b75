// Kills a process that plays, at moments that a seed picks, and holds what it left on disk against an account that
// the killer keeps itself, by the rules of the game. The player only says what it is doing; what that pays, and what
// the files must hold afterwards, the killer works out on its own and reads from the disk with a parser of its own.
// It plays once on a sound disk, and once on one that fails the first few writes of the action aimed at, as a full
// disk would until the player makes room. KILLS=1000 makes a long run of it, KILL_SEED another one.
#include "engine/app/FrameLoop.h"
#include "engine/app/Window.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Files.h"
#include "host/common/AdEvents.h"
#include "screens/reward/DailyRewardView.h"
#include "screens/reward/DailyStreak.h"
#include "support/StoredFiles.h"
#include "support/TablePlay.h"
#include "table/WinScreen.h"
#include "ui/Navigation.h"
#include "ui/newgame.h"

#include <SDL.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <random>
#include <span>
#include <thread>

namespace solitaire {
namespace {

using namespace std::chrono_literals;

long setting(const char* variable, long fallback) {
    const char* text = std::getenv(variable);
    return text ? std::strtol(text, nullptr, 10) : fallback;
}

constexpr std::size_t longestTextWithoutData = 100;

// What things pay and cost.
constexpr std::uint64_t freshChips = 400;
constexpr std::uint64_t chipFloor = 50;
constexpr int recordBonus = 20;
constexpr int videoReward = 50;
constexpr int duelStake = 50;
constexpr int giftOfChips = 5000;
constexpr int recordsPerGame = 3;

int winReward(GameType type, int stake) {
    switch (type) {
    case GameType::DrawOne: return 25;
    case GameType::DrawThree: return 40;
    case GameType::WinningDeal: return 50;
    case GameType::Duel: return 2 * stake;
    default: return 0;
    }
}

int dailyReward(int collected) {
    constexpr std::array rewards{100, 200, 300, 400, 500};
    return rewards[static_cast<std::size_t>(std::clamp(collected, 0, static_cast<int>(rewards.size()) - 1))];
}

struct Item {
    const char* card;
    std::vector<int> PlayerItemInfo::*list;
    int number;
    int price;
};
constexpr std::array items{Item{"skin2", &PlayerItemInfo::skins, 2, 3000},
                           Item{"deck4", &PlayerItemInfo::decks, 4, 5000},
                           Item{"bg11", &PlayerItemInfo::backgrounds, 11, 2500}};

enum class Scene : std::uint8_t { VideoInTheBackground, WonDrawOne, WonWinningDeal, Duel, Purchase, DailyReward };

/// What the player does, as the killer counts it.
enum class Act : std::uint8_t {
    Launch,
    Gift,         ///< the test itself gives chips, for the store
    Purchase,     ///< `amount` is the item's index
    DuelStake,    ///< `amount` is the stake
    Background,   ///< `yes`: a game under way is saved
    Video,        ///< a rewarded video pays
    Win,          ///< `yes`: won; the result in `type`, `score`, `moves`, `seconds`
    ResultScreen, ///< from the win to the moment the player leaves the table: nothing is paid
    LeaveTable,   ///< `yes`: the table held a classic game, whose save goes with it
    DailyReward,
    Idle, ///< the player waits, and the writer has the time to write everything
};

constexpr std::array actNames{"launch", "gift",   "purchase", "stake",        "background", "video",
                              "win",    "result", "leave",    "daily reward", "idle"};

struct Entry {
    Act act = Act::Launch;
    bool finished = false;
    bool yes = false;
    std::uint8_t scene = 0;
    GameType type = GameType::DrawOne;
    int score = 0;
    int moves = 0;
    int seconds = 0;
    int amount = 0;
};

/// What a playing process tells its killer, in memory that both see.
struct Journal {
    static constexpr std::size_t capacity = 1 << 12;

    std::atomic<std::uint32_t> size;
    std::array<Entry, capacity> entries;
    /// What the killer aims at: a scene of a kind, and an action in it.
    std::atomic<std::uint32_t> aimScene;
    std::atomic<Scene> aimKind;
    std::atomic<Act> aimAct;
    /// In that scene the player waits idle at the end, or stops itself right after going to the background.
    std::atomic<bool> idlesThere;
    std::atomic<bool> stopsThere;
    /// How many writes fail from the moment the aimed action begins.
    std::atomic<int> failuresThere;

    void clear() {
        size = 0;
        aimScene = std::numeric_limits<std::uint32_t>::max();
        idlesThere = stopsThere = false;
        failuresThere = 0;
    }
    void add(const Entry& entry) {
        const std::uint32_t count = size.load(std::memory_order_relaxed);
        if (count < capacity) {
            entries[count] = entry;
            size.store(count + 1, std::memory_order_release);
        }
    }
    std::span<const Entry> written() const { return {entries.data(), size.load(std::memory_order_acquire)}; }
};

constexpr std::size_t sceneCount = 6;
constexpr std::array sceneNames{
    "a video in the background", "a won Draw One game", "a won Winning Deal", "a duel", "a purchase",
    "the daily reward"};

// The killer's account

/// What the files hold together, or held at some moment of a run.
struct Holding {
    std::uint64_t chips = freshChips;
    bool gameSaved = false;
    int streak = 0;

    bool operator==(const Holding&) const = default;
};

void PrintTo(const Holding& holding, std::ostream* out) {
    *out << holding.chips << " chips, " << (holding.gameSaved ? "a saved game" : "no saved game") << ", streak "
         << holding.streak;
}

/// A mode's best results, as the profile keeps them.
struct Best {
    std::uint32_t won = 0, score = 0, seconds = 0, moves = 0;

    /// Judged before the win is counted: the first win of a mode breaks all three.
    int recordsOf(const Entry& win) const {
        const bool first = won == 0;
        const auto stored = [](int value) { return static_cast<std::uint32_t>(value); };
        return (first || stored(win.score) > score) + (first || stored(win.seconds) < seconds) +
               (first || stored(win.moves) < moves);
    }
    void count(const Entry& win) {
        ++won;
        score = std::max(score, static_cast<std::uint32_t>(win.score));
        const auto keepLowest = [](std::uint32_t& best, int value) {
            if (best == 0 || static_cast<std::uint32_t>(value) < best)
                best = static_cast<std::uint32_t>(value);
        };
        keepLowest(seconds, win.seconds);
        keepLowest(moves, win.moves);
    }
};

struct Disk {
    Holding holding;
    std::map<GameType, Best> best;
};

constexpr std::array<std::pair<GameType, const char*>, 4> statsMembers{{{GameType::DrawOne, "singleInfo"},
                                                                        {GameType::DrawThree, "tripleInfo"},
                                                                        {GameType::Duel, "duelInfo"},
                                                                        {GameType::WinningDeal, "winningDealInfo"}}};

std::uint32_t counter(const rapidjson::Value& stats, const char* name) {
    const rapidjson::Value* value = stored::member(stats, name);
    return value && value->IsUint() ? value->GetUint() : 0;
}

using Problem = std::string;

std::optional<Problem> readProfile(const std::string& directory, Disk& disk) {
    const auto profile = stored::readScrambled(directory + stored::profileName);
    if (!profile || profile->size() <= longestTextWithoutData)
        return std::nullopt;
    rapidjson::Document document;
    document.Parse(profile->c_str());
    const rapidjson::Value* general = stored::member(document, "generalInfo");
    const rapidjson::Value* chips = general ? stored::member(*general, "chip") : nullptr;
    if (document.HasParseError() || !chips || !chips->IsUint64())
        return "the profile is not whole";
    disk.holding.chips = chips->GetUint64();
    for (const auto& [type, name] : statsMembers)
        if (const rapidjson::Value* stats = stored::member(document, name))
            disk.best[type] = {counter(*stats, "matchWon"), counter(*stats, "bestScore"), counter(*stats, "bestTime"),
                               counter(*stats, "bestMove")};
    return std::nullopt;
}

std::optional<Problem> readSavedGame(const std::string& directory, Disk& disk) {
    const auto saved = stored::readScrambled(directory + stored::savedGameName);
    if (!saved || saved->size() <= longestTextWithoutData)
        return std::nullopt;
    rapidjson::Document document;
    document.Parse(saved->c_str());
    const rapidjson::Value* board = stored::member(document, "cardManager");
    if (document.HasParseError() || !board || !board->IsObject())
        return "the saved game is not whole";
    disk.holding.gameSaved = true;
    return std::nullopt;
}

std::optional<Problem> readStreak(const std::string& directory, Disk& disk) {
    const auto defaults = stored::readRaw(directory + stored::defaultsName);
    if (!defaults)
        return std::nullopt;
    rapidjson::Document document;
    document.Parse(defaults->c_str());
    if (document.HasParseError() || !document.IsObject())
        return "the user defaults are not whole";
    if (const rapidjson::Value* streak = stored::member(document, "ConsecutiveDayCount"); streak && streak->IsInt())
        disk.holding.streak = streak->GetInt();
    return std::nullopt;
}

/// The files as a new process finds them; the problem if one is not whole.
std::variant<Disk, Problem> readDisk(const std::string& directory) {
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        if (entry.path().extension() == ".unreadable")
            return "the game found a damaged file and set it aside: " + entry.path().filename().string();
    Disk disk;
    for (const auto read : {readProfile, readSavedGame, readStreak})
        if (auto problem = read(directory, disk))
            return *std::move(problem);
    return disk;
}

/// One change that an action makes, in the order in which the rules have it reach the disk.
struct Step {
    std::int64_t chips = 0;
    std::optional<bool> gameSaved;
    int streak = 0;

    static Step pay(std::int64_t chips) { return {chips, std::nullopt, 0}; }
    static Step save(bool game) { return {0, game, 0}; }
    static Step streakOn() { return {0, std::nullopt, 1}; }
};

/// The moments of a run that the disk may hold, from what the player said it did.
class Ledger {
public:
    explicit Ledger(const Disk& start) : best_(start.best) { moments_.push_back(start.holding); }

    void read(const Entry& entry) {
        if (!entry.finished) {
            underWay_ = entry;
            return;
        }
        underWay_.reset();
        for (const Step& step : stepsOf(entry))
            moments_.push_back(after(moments_.back(), step));
        if (entry.act == Act::Win && entry.yes)
            best_[entry.type].count(entry);
        if (entry.act == Act::DuelStake)
            stake_ = entry.amount;
        // Once the writer has had its time, or the background has been reached, all of it is on disk.
        if (entry.act == Act::Idle || entry.act == Act::Background)
            durable_ = moments_.size() - 1;
    }

    /// From the last moment that must be on disk to whatever the action under way may have done.
    std::vector<Holding> possible() const {
        std::vector<Holding> found(moments_.begin() + static_cast<std::ptrdiff_t>(durable_), moments_.end());
        if (underWay_)
            for (const auto& outcome : outcomesOf(*underWay_))
                for (Holding holding = moments_.back(); const Step& step : outcome)
                    found.push_back(holding = after(holding, step));
        return found;
    }

    const Holding& last() const { return moments_.back(); }
    const Holding& durable() const { return moments_[durable_]; }

private:
    static Holding after(Holding holding, const Step& step) {
        if (step.chips >= 0)
            holding.chips += static_cast<std::uint64_t>(step.chips);
        else
            holding.chips = std::max(holding.chips, chipFloor + static_cast<std::uint64_t>(-step.chips)) -
                            static_cast<std::uint64_t>(-step.chips);
        holding.gameSaved = step.gameSaved.value_or(holding.gameSaved);
        holding.streak += step.streak;
        return holding;
    }

    /// A classic win takes its game off the disk before it pays: a kill in between may lose the win, but can never
    /// leave it to be won again.
    std::vector<Step> winSteps(GameType type, int records) const {
        std::vector<Step> steps;
        if (isClassic(type))
            steps.push_back(Step::save(false));
        steps.push_back(Step::pay(winReward(type, stake_) + recordBonus * records));
        return steps;
    }

    std::vector<Step> stepsOf(const Entry& entry) const {
        switch (entry.act) {
        case Act::Gift: return {Step::pay(giftOfChips)};
        case Act::Purchase:
            if (!entry.yes)
                return {};
            return {Step::pay(-items.at(static_cast<std::size_t>(entry.amount)).price)};
        case Act::DuelStake: return {Step::pay(-entry.amount)};
        case Act::Background: return {Step::save(entry.yes)};
        case Act::Video: return {Step::pay(videoReward)};
        case Act::Win: {
            if (!entry.yes)
                return {};
            const auto best = best_.find(entry.type);
            return winSteps(entry.type, best == best_.end() ? recordsPerGame : best->second.recordsOf(entry));
        }
        case Act::LeaveTable:
            if (!entry.yes)
                return {};
            return {Step::save(false)};
        // The streak moves on before the reward, so that a kill in between cannot offer it again.
        case Act::DailyReward: return {Step::streakOn(), Step::pay(dailyReward(moments_.back().streak))};
        default: return {};
        }
    }

    /// What an action that has begun and not finished may have done so far, beyond nothing.
    std::vector<std::vector<Step>> outcomesOf(Entry entry) const {
        if (entry.act == Act::Purchase)
            entry.yes = true;
        if (entry.act != Act::Win)
            return {stepsOf(entry)};
        // Its result is not known yet: any number of records.
        std::vector<std::vector<Step>> outcomes;
        for (int records = 0; records <= recordsPerGame; ++records)
            outcomes.push_back(winSteps(entry.type, records));
        return outcomes;
    }

    std::vector<Holding> moments_;
    std::size_t durable_ = 0;
    std::optional<Entry> underWay_;
    std::map<GameType, Best> best_;
    int stake_ = 0;
};

// The player

constexpr auto idleTime = 1s;
constexpr int dailyRewardFirstContact = 30'000'000;

/// Plays the scenes of its seed, and says what it does, until it is killed.
class KeenPlayer final : public GameHarness {
public:
    KeenPlayer(std::string dataDirectory, Journal& journal, std::uint32_t seed)
        : GameHarness(DataDirectory{std::move(dataDirectory)}), journal_(journal), random_(seed) {
        fileReplacer = [this](const std::string& path, std::string_view content) {
            if (failuresLeft_.fetch_sub(1) > 0)
                return Replaced{.outcome = Replaced::Outcome::Refused, .problem = "No space left on device"};
            return replaceFile(path, content);
        };
    }

    [[noreturn]] void play() {
        const Entry launching{Act::Launch};
        begin(launching);
        launch();
        advance(2);
        finish(launching);
        for (;; ++scene_) {
            using Play = void (KeenPlayer::*)();
            constexpr std::array<Play, sceneCount> plays{
                &KeenPlayer::videoInTheBackground, &KeenPlayer::winDrawOne,
                &KeenPlayer::winWinningDeal,       &KeenPlayer::duel,
                &KeenPlayer::buySomething,         &KeenPlayer::collectDailyReward};
            // Every scene starts there, also after a launch that resumed a saved game: the menu hears of videos.
            backToMenu();
            const auto scene =
                isAimedAt() ? journal_.aimKind.load() : static_cast<Scene>(upTo(static_cast<int>(sceneCount)));
            (this->*plays.at(static_cast<std::size_t>(scene)))();
            if (isAimedAt() && journal_.idlesThere)
                idle();
        }
    }

private:
    int upTo(int count) { return static_cast<int>(random_() % static_cast<std::uint32_t>(count)); }

    bool isAimedAt() const { return journal_.aimScene == scene_; }

    void begin(Entry entry) {
        // The kill is to come at this action's own writes, not at those of the actions before it.
        if (isAimedAt() && journal_.aimAct == entry.act) {
            waitUntil([] { return engine::fileWriter().isIdle(); });
            failuresLeft_ = journal_.failuresThere.load();
        }
        entry.finished = false;
        entry.scene = static_cast<std::uint8_t>(scene_);
        journal_.add(entry);
    }
    void finish(Entry entry) {
        entry.finished = true;
        entry.scene = static_cast<std::uint8_t>(scene_);
        journal_.add(entry);
    }

    void frames(float seconds) {
        if (seconds > 0)
            advance(seconds);
    }

    void idle() {
        const Entry waiting{Act::Idle};
        begin(waiting);
        std::this_thread::sleep_for(idleTime);
        // A write that failed may have to wait out its pause before it is tried again.
        waitUntil([] { return engine::fileWriter().isIdle(); });
        finish(waiting);
    }

    // Through the engine's own frame loop, as a phone sends the app away.

    void goToBackground(bool savesGame) {
        if (!window_)
            window_ = openOffscreenWindow(frameSize);
        loop_.emplace(application(), *window_);
        const Entry leaving{.act = Act::Background, .yes = savesGame};
        begin(leaving);
        post(SDL_WINDOWEVENT_MINIMIZED);
        loop_->turn();
        finish(leaving);
        // The killer asked for a kill right after the call: the writer stops too.
        if (isAimedAt() && journal_.stopsThere && !std::exchange(stopped_, true))
            raise(SIGSTOP);
    }
    void turnInTheBackground() {
        // Any event, so that the loop need not wait for one.
        post(SDL_WINDOWEVENT_FOCUS_LOST);
        loop_->turn();
    }
    void returnFromBackground() {
        loop_.reset();
        comeBack();
    }
    static void post(SDL_WindowEventID kind) {
        SDL_Event event{SDL_WINDOWEVENT};
        event.window.event = kind;
        SDL_PushEvent(&event);
    }

    void backToMenu() {
        if (const auto* table = screen<GameScene>()) {
            const Entry leaving{.act = Act::LeaveTable, .yes = isClassic(table->gameState().gameType)};
            begin(leaving);
            root().showMenu(MenuMode::Plain);
            finish(leaving);
        } else if (state() != GAME_STATE::GS_MENU) {
            root().showMenu(MenuMode::Plain);
        }
        frames(0.5f);
    }

    /// The video ends while the game lies under it, and the player looks at something else for a while.
    void videoInTheBackground() {
        goToBackground(false);
        const Entry video{Act::Video};
        begin(video);
        postAdEvent(&AdMostRewardedAdListener::rewardedOnReward, 1);
        for (int turn = 0; turn < 3; ++turn)
            turnInTheBackground();
        finish(video);
        if (isAimedAt() && journal_.idlesThere)
            idle();
        returnFromBackground();
    }

    /// The first deal, with a visit to the background on the way, and perhaps another as it is won.
    void winDrawOne() {
        newgame::startClassicGame(GameType::DrawOne, firstGameOrder());
        frames(1.3f);
        GameScene& table = *screen<GameScene>();
        const auto steps = finderSteps(table.cardManager().initQueue(), 1);
        const auto awayAt = static_cast<std::size_t>(upTo(static_cast<int>(steps.size()) - 1));
        Entry win{.act = Act::Win, .type = GameType::DrawOne};
        for (std::size_t index = 0; index < steps.size() && table.cardManager().isPlaying(); ++index) {
            if (index == awayAt) {
                goToBackground(true);
                returnFromBackground();
                begin(win);
            }
            playStep(table.cardManager(), steps[index]);
            frames(0.05f);
        }
        waitForTheEnd(table);
        finishWin(win, table);
        // Away as the game ends, when the writer may still hold the cleared save: an aimed kill always sees it.
        if (upTo(2) || isAimedAt()) {
            goToBackground(false);
            returnFromBackground();
        }
        lookAtResult(static_cast<float>(upTo(40)), upTo(2) != 0);
        leaveResultScreen(upTo(2) != 0);
    }

    void winWinningDeal() {
        Entry win{.act = Act::Win, .type = GameType::WinningDeal};
        begin(win);
        root().showTable(GameType::WinningDeal, firstGameOrder(), {{"score", "100"}});
        frames(1.3f);
        GameScene& table = *screen<GameScene>();
        for (const Place step : finderSteps(table.cardManager().initQueue(), 1)) {
            if (!table.cardManager().isPlaying())
                break;
            playStep(table.cardManager(), step);
            frames(0.05f);
        }
        waitForTheEnd(table);
        finishWin(win, table);
        lookAtResult(static_cast<float>(upTo(4)), true);
        leaveResultScreen(false);
    }

    void duel() {
        const Entry stake{.act = Act::DuelStake, .amount = duelStake};
        begin(stake);
        // As the menu starts one, on the deal that every scene plays.
        root().showTable(GameType::Duel, firstGameOrder(), {{"bet", std::to_string(duelStake)}});
        player().playerEnteredGame(GameType::Duel, duelStake);
        finish(stake);

        Entry win{.act = Act::Win, .type = GameType::Duel};
        begin(win);
        frames(1.3f);
        GameScene& table = *screen<GameScene>();
        if (upTo(2)) {
            for (const Place step : finderSteps(table.cardManager().initQueue(), 1)) {
                if (!table.cardManager().isPlaying())
                    break;
                playStep(table.cardManager(), step);
                frames(0.05f);
            }
            // The opponent has a while to finish too.
            advanceUntil([&] { return find<WinScreen>() || !screen<GameScene>(); }, 20);
        } else {
            frames(3);
            tapSprite("btn_concede.png");
        }
        // A lost match leaves for the menu by itself.
        if (const auto* shown = screen<GameScene>())
            finishWin(win, *shown);
        else
            finish(win);
        lookAtResult(static_cast<float>(upTo(5)), false);
        leaveResultScreen(false);
    }

    /// The last cards may still be on their way, and the game pays when they arrive.
    void waitForTheEnd(const GameScene& table) {
        advanceUntil([&] { return table.gameState().gameOver; }, 10);
    }

    void finishWin(Entry win, const GameScene& table) {
        const GameState& game = table.gameState();
        const bool done = table.cardManager().isWon() && game.gameOver;
        win.yes = table.aiView() ? find<WinScreen>() != nullptr
                                 : done && (isClassic(game.gameType) || game.score > game.scoreToBeat);
        win.score = game.score;
        win.moves = game.moveCount;
        win.seconds = game.secondCount;
        finish(win);
    }

    void lookAtResult(float seconds, bool tapping) {
        const Entry looking{Act::ResultScreen};
        begin(looking);
        if (tapping && screen<GameScene>())
            tap(visibleSize().center());
        frames(seconds);
        finish(looking);
    }

    void leaveResultScreen(bool newDeal) {
        const auto* table = screen<GameScene>();
        if (!table || !find<WinScreen>())
            return;
        const Entry leaving{.act = Act::LeaveTable, .yes = isClassic(table->gameState().gameType)};
        begin(leaving);
        // Another duel or Winning Deal would be a stake or a request of its own.
        tapSprite(newDeal && leaving.yes ? "btn_p_new_game.png" : "btn_p_exit.png");
        frames(1);
        finish(leaving);
    }

    void buySomething() {
        const auto index = static_cast<std::size_t>(upTo(static_cast<int>(items.size())));
        const Item& item = items.at(index);
        // Sold items come back into the store, so that there is always something to buy.
        std::erase(player().playerItemInfo.*item.list, item.number);
        const Entry gift{Act::Gift};
        begin(gift);
        player().chipChanged(giftOfChips);
        finish(gift);

        navigation().showStore(false);
        frames(0.5f);
        Entry purchase{.act = Act::Purchase, .amount = static_cast<int>(index)};
        begin(purchase);
        if (Node* card = findNamed(item.card))
            if (Node* button = card->childByName("button"))
                tap(*button);
        purchase.yes = std::ranges::count(player().playerItemInfo.*item.list, item.number) > 0;
        finish(purchase);
        frames(static_cast<float>(upTo(3)));
    }

    /// The time server says that today's reward is due, and the player collects it.
    void collectDailyReward() {
        DailyStreak streak = DailyStreak::load();
        if (!streak.hasBegun()) {
            tellTimeOnNewMenu(dailyRewardFirstContact);
            streak = DailyStreak::load();
        }
        tellTimeOnNewMenu(static_cast<int>(streak.opensAt()) + 1);
        if (!find<DailyRewardView>())
            return;
        const Entry collecting{Act::DailyReward};
        begin(collecting);
        const std::uint64_t before = chips();
        tapSprite("btn_action.png");
        // It pays once the streak is on disk.
        ASSERT_TRUE(waitUntil([&] { return chips() > before; }));
        finish(collecting);
        frames(0.5f);
    }
    void tellTimeOnNewMenu(int minutes) {
        fakeHost.requests.clear();
        root().showMenu(MenuMode::Plain);
        frames(0.2f);
        fakeHost.answer(FakeHost::timeServer, {200, std::to_string(minutes)});
        frames(0.3f);
    }

    Journal& journal_;
    std::mt19937 random_;
    std::uint32_t scene_ = 0;
    std::unique_ptr<engine::Window> window_;
    std::optional<engine::FrameLoop> loop_;
    bool stopped_ = false;
    /// Of the writes to come, how many fail; counted down on the writer's thread.
    std::atomic<int> failuresLeft_ = 0;
};

// The killer

/// When to kill: in a scene of some kind, as an action begins, at a file's change after that, once the player has
/// waited idle, or right after a visit to the background.
enum class When : std::uint8_t { Soon, AtWrite, AfterIdle, AfterBackground };

struct Plan {
    Scene scene;
    Act act;
    When when;
    int writes = 0;
};

/// The first five aim at the moments where a payment is most easily lost or doubled; the rest vary the scene.
constexpr std::array plans{
    // The saved game goes before the win is paid, and the writer keeps that order.
    Plan{Scene::WonDrawOne, Act::Win, When::AtWrite, 1},
    // The streak moves on before its reward is paid.
    Plan{Scene::DailyReward, Act::DailyReward, When::AtWrite, 1},
    // A reward that arrives in the background is paid there.
    Plan{Scene::VideoInTheBackground, Act::Video, When::AfterIdle},
    // Going to the background puts everything on disk.
    Plan{Scene::WonDrawOne, Act::Background, When::AfterBackground},
    // The result screen pays nothing more.
    Plan{Scene::WonDrawOne, Act::ResultScreen, When::AfterIdle},
    Plan{Scene::Duel, Act::Win, When::AtWrite, 1},
    Plan{Scene::DailyReward, Act::DailyReward, When::AtWrite, 2},
    Plan{Scene::Purchase, Act::Purchase, When::AtWrite, 1},
    Plan{Scene::WonWinningDeal, Act::Win, When::AtWrite, 1},
    Plan{Scene::WonDrawOne, Act::Win, When::AtWrite, 2},
    Plan{Scene::Duel, Act::DuelStake, When::Soon},
    Plan{Scene::VideoInTheBackground, Act::Background, When::AfterBackground},
    Plan{Scene::WonWinningDeal, Act::ResultScreen, When::AfterIdle},
    Plan{Scene::DailyReward, Act::DailyReward, When::Soon},
};

struct Kill {
    Plan plan;
    std::uint32_t seed;
    std::uint32_t scene; ///< the plan's scene comes after this many others
    std::chrono::microseconds later;
    int failures = 0;
};

/// What the killer has seen of a player: its journal, and the files replaced since the planned action began.
class Watch {
public:
    Watch(const Kill& kill, const std::string& directory)
        : kill_(kill), changes_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // A replaced file is renamed into place.
        if (changes_ >= 0)
            inotify_add_watch(changes_, directory.c_str(), IN_MOVED_TO);
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    ~Watch() {
        if (changes_ >= 0)
            close(changes_);
    }

    bool isWatching() const { return changes_ >= 0; }

    bool isDue(const Journal& journal) {
        pollfd changed{changes_, POLLIN, 0};
        poll(&changed, 1, armed_ ? 1 : 0);
        countWrites();
        const bool due =
            readJournal(journal) || (kill_.plan.when == When::AtWrite && armed_ && writes_ >= kill_.plan.writes);
        if (!armed_)
            std::this_thread::yield();
        return due;
    }

private:
    void countWrites() {
        std::array<char, 4096> events{};
        for (ssize_t length = 0; (length = read(changes_, events.data(), events.size())) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
                writes_ += armed_ ? 1 : 0;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

    bool readJournal(const Journal& journal) {
        bool due = false;
        const auto entries = journal.written();
        for (; seen_ < entries.size(); ++seen_) {
            const Entry& entry = entries[seen_];
            if (!armed_ && entry.scene == kill_.scene && entry.act == kill_.plan.act && !entry.finished) {
                armed_ = true;
                writes_ = 0;
                if (kill_.plan.when == When::Soon) {
                    std::this_thread::sleep_for(kill_.later);
                    due = true;
                }
            }
            due = due || (kill_.plan.when == When::AfterIdle && armed_ && entry.act == Act::Idle && entry.finished);
            // The plan went by without its moment.
            due = due || entry.scene > kill_.scene + 1;
        }
        return due;
    }

    const Kill& kill_;
    const int changes_;
    bool armed_ = false;
    int writes_ = 0;
    std::size_t seen_ = 0;
};

class KilledWhilePlayingTest : public testing::Test {
protected:
    ~KilledWhilePlayingTest() override {
        munmap(&journal_, sizeof journal_);
        std::filesystem::remove_all(directory_);
    }

    static Kill pick(std::size_t number, std::mt19937& random) {
        constexpr std::uint32_t mostScenesBefore = 3;
        return {plans.at(number % plans.size()), static_cast<std::uint32_t>(random()),
                static_cast<std::uint32_t>(random() % (mostScenesBefore + 1)),
                std::chrono::microseconds(random() % 3000)};
    }

    /// Kills players one after another, each on what the last left, and holds the disk against the ledger.
    void killOverAndOver(int mostFailures) {
        const long kills = setting("KILLS", static_cast<long>(2 * plans.size()));
        std::mt19937 random(static_cast<std::uint32_t>(setting("KILL_SEED", 1)));
        Disk start;
        for (long number = 0; number < kills; ++number) {
            Kill planned = pick(static_cast<std::size_t>(number), random);
            planned.failures = mostFailures > 0 ? 1 + static_cast<int>(random() % mostFailures) : 0;
            ASSERT_NO_FATAL_FAILURE(kill(planned));
            const auto entries = journal_.written();
            SCOPED_TRACE(testing::Message()
                         << "kill " << number + 1 << " in "
                         << sceneNames.at(static_cast<std::size_t>(planned.plan.scene)) << " with " << planned.failures
                         << " failed writes, the last actions:" << describe(entries));

            Ledger ledger(start);
            for (const Entry& entry : entries)
                ledger.read(entry);
            const auto read = readDisk(directory_);
            ASSERT_TRUE(std::holds_alternative<Disk>(read)) << std::get<std::string>(read);
            const Disk& disk = std::get<Disk>(read);
            EXPECT_THAT(ledger.possible(), testing::Contains(disk.holding))
                << "the disk holds no moment of the play since it last had the time to write everything; it had to "
                   "hold "
                << testing::PrintToString(ledger.durable()) << " at least, and the play had reached "
                << testing::PrintToString(ledger.last());
            start = disk;
        }
    }

    /// Starts a player and kills it as planned.
    void kill(const Kill& kill) {
        Watch watch(kill, directory_);
        ASSERT_TRUE(watch.isWatching());
        const pid_t child = startPlayer(kill);
        const auto giveUpAt = std::chrono::steady_clock::now() + 120s;
        bool ended = false;
        bool stuck = false;
        while (!watch.isDue(journal_) && !stuck) {
            // A player that stops itself is due too.
            if (int status = 0; waitpid(child, &status, WNOHANG | WUNTRACED) == child) {
                ended = !WIFSTOPPED(status);
                break;
            }
            stuck = std::chrono::steady_clock::now() > giveUpAt;
        }
        ASSERT_FALSE(ended) << "the player ended by itself";
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_FALSE(stuck) << "the player is stuck";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    pid_t startPlayer(const Kill& kill) {
        journal_.clear();
        journal_.aimScene = kill.scene;
        journal_.aimKind = kill.plan.scene;
        journal_.aimAct = kill.plan.act;
        journal_.stopsThere = kill.plan.when == When::AfterBackground;
        journal_.idlesThere = kill.plan.when == When::AfterIdle;
        journal_.failuresThere = kill.failures;
        const pid_t child = fork();
        if (child < 0)
            std::abort();
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            KeenPlayer(directory_, journal_, kill.seed).play();
        }
        return child;
    }

    static std::string describe(std::span<const Entry> entries) {
        std::ostringstream text;
        for (const Entry& entry : entries.last(std::min<std::size_t>(entries.size(), 12)))
            text << ' ' << actNames.at(static_cast<std::size_t>(entry.act)) << (entry.finished ? "," : " begun,");
        return text.str();
    }

    const std::string directory_ = makeTemporaryDirectory();
    Journal& journal_ = *static_cast<Journal*>(
        mmap(nullptr, sizeof(Journal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

TEST_F(KilledWhilePlayingTest, TheDiskHoldsAMomentOfThePlaySinceItLastHadTimeToWrite) {
    killOverAndOver(0);
}

TEST_F(KilledWhilePlayingTest, WritesThatFailForAWhileLeaveAMomentOfThePlayAndThenTheLatest) {
    constexpr int mostFailures = 3;
    killOverAndOver(mostFailures);
}

} // namespace
} // namespace solitaire
