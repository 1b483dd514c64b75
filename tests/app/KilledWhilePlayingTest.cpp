// Kills a process that plays, at a moment that a seed picks, and holds what it left on disk against its own account.
// KILLS=1000 makes a long run of it, KILL_SEED another one.
#include "core/playeroperations.h"
#include "core/rwfile.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Files.h"
#include "host/common/AdEvents.h"
#include "screens/StoreScene.h"
#include "support/TablePlay.h"
#include "table/WinScreen.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

namespace solitaire {
namespace {

using namespace std::chrono_literals;

long setting(const char* variable, long fallback) {
    const char* text = std::getenv(variable);
    return text ? std::strtol(text, nullptr, 10) : fallback;
}

/// What a playing process tells its killer, in memory that both see.
struct Journal {
    static constexpr std::size_t capacity = 1 << 16;

    /// Grows with every action of the player, the phone or the network.
    std::atomic<std::uint64_t> actions;
    std::atomic<bool> launched;
    /// What it was doing.
    std::atomic<const char*> scene;
    /// The balance after each change, the first as it was at launch.
    std::atomic<std::uint32_t> changes;
    std::array<std::atomic<std::uint64_t>, capacity> balances;
    /// The disk holds this change or a later one: the writer had nothing left to do after it.
    std::atomic<std::uint32_t> durable;
    /// The change that paid the last win of a game which had been saved while it was played.
    std::atomic<std::uint32_t> paidForSavedGame;
    /// A win or a reward has been earned and not yet paid; since then the writer has been idle.
    std::atomic<bool> owed;
    std::atomic<bool> owedWhileIdle;

    void clear() {
        actions = 0;
        launched = false;
        scene = "launching";
        changes = 0;
        durable = 0;
        paidForSavedGame = std::numeric_limits<std::uint32_t>::max();
        owed = owedWhileIdle = false;
    }

    std::uint64_t balance(std::uint32_t change) const { return balances[change]; }
    void note(std::uint64_t balance) {
        const std::uint32_t change = changes;
        if (change < capacity) {
            balances[change] = balance;
            changes = change + 1;
        }
    }
};

/// Plays whatever the seed says, until it is killed.
class KeenPlayer final : public GameHarness, private PlayerObserver {
public:
    KeenPlayer(std::string dataDirectory, Journal& journal, std::uint32_t seed)
        : GameHarness(DataDirectory{std::move(dataDirectory)}), journal_(journal), random_(seed) {}

    [[noreturn]] void play() {
        launch();
        for (;;) {
            struct Scene {
                const char* name;
                void (KeenPlayer::*play)();
            };
            constexpr std::array scenes{Scene{"a reward in the background", &KeenPlayer::rewardInTheBackground},
                                        Scene{"a won Draw One game", &KeenPlayer::winClassic},
                                        Scene{"a won Winning Deal", &KeenPlayer::winWinningDeal},
                                        Scene{"a purchase", &KeenPlayer::buySomething},
                                        Scene{"a duel", &KeenPlayer::endDuel}};
            const Scene& scene = scenes[upTo(scenes.size())];
            // Every scene starts there, also after a launch that resumed a saved game: the menu hears of videos.
            backToMenu();
            journal_.scene = scene.name;
            (this->*scene.play)();
        }
    }

private:
    void update() override { journal_.note(chips()); }

    int upTo(int count) { return static_cast<int>(random_() % static_cast<std::uint32_t>(count)); }

    void launch() {
        // The launch may resume a saved game, which the next scene puts aside.
        GameHarness::launch();
        advance(2);
        player().attach(*this);
        journal_.note(chips());
        journal_.launched = true;
    }

    /// After every action: the account of what is owed and of what is on disk, and the moment for the killer.
    void acted() {
        noteWin();
        if (journal_.owed && chips() > owedFrom_)
            journal_.owed = journal_.owedWhileIdle = false;
        if (fileWriter().isIdle()) {
            journal_.durable = journal_.changes - 1;
            journal_.owedWhileIdle = journal_.owed.load();
        }
        ++journal_.actions;
    }

    void owe() {
        owedFrom_ = chips();
        journal_.owed = true;
    }

    /// A table's win is earned at its last card, whenever it is paid.
    void noteWin() {
        const auto* table = screen<GameScene>();
        if (!table || table == wonTable_.lock().get())
            return;
        const CardManager& board = table->cardManager();
        const bool won = table->aiView() ? find<WinScreen>() != nullptr
                                         : board.isWon() && (isClassic(board.gameType()) ||
                                                             board.score() > table->gameState().scoreToBeat);
        if (!won)
            return;
        wonTable_ = table->weak_from_this();
        if (chips() <= balanceAtDeal_)
            owe();
        else if (std::exchange(savedWhilePlaying_, false))
            journal_.paidForSavedGame = journal_.changes - 1;
    }

    void deal(GameType type, GameParameters parameters) {
        balanceAtDeal_ = chips();
        savedWhilePlaying_ = false;
        root().showTable(type, firstGameOrder(), std::move(parameters));
    }

    void frames(float seconds) {
        for (float left = seconds; left > 0; left -= Director::frameInterval) {
            step();
            acted();
        }
    }

    void backToMenu() {
        if (state() != GAME_STATE::GS_MENU) {
            root().showMenu(MenuMode::Plain);
            frames(0.5f);
        }
    }

    /// The video ends while the game lies under it, and the player looks at something else for a while.
    void rewardInTheBackground() {
        enterBackground();
        acted();
        postAdEvent(&AdMostRewardedAdListener::rewardedOnReward, 1);
        owe();
        for (int turn = 0; turn < 20; ++turn) {
            step(0);
            acted();
        }
        comeBack();
        acted();
    }

    /// The first deal, which is won, with a visit to the background on the way; then the waterfall, and perhaps
    /// the result screen.
    void winClassic() {
        deal(GameType::DrawOne, {});
        playToTheEnd(true);
        if (upTo(2))
            tap(visibleSize().center());
        frames(static_cast<float>(upTo(40)));
        leaveResultScreen();
    }

    void winWinningDeal() {
        deal(GameType::WinningDeal, {{"score", "100"}});
        playToTheEnd(false);
        frames(1);
        tap(visibleSize().center());
        frames(static_cast<float>(upTo(4)));
        leaveResultScreen();
    }

    void endDuel() {
        deal(GameType::Duel, {{"bet", "50"}});
        if (upTo(2)) {
            playToTheEnd(false);
        } else {
            frames(3);
            tapSprite("btn_concede.png");
        }
        frames(static_cast<float>(upTo(20)));
        leaveResultScreen();
    }

    void playToTheEnd(bool visitBackground) {
        frames(1.3f);
        auto& table = *screen<GameScene>();
        const auto steps = finderSteps(table.cardManager().initQueue(), 1);
        const auto awayAt = visitBackground ? static_cast<std::size_t>(upTo(static_cast<int>(steps.size()))) : SIZE_MAX;
        for (std::size_t index = 0; index < steps.size() && table.cardManager().isPlaying(); ++index) {
            if (index == awayAt) {
                stayAway(1s);
                journal_.paidForSavedGame = std::numeric_limits<std::uint32_t>::max();
                savedWhilePlaying_ = true;
            }
            playStep(table.cardManager(), steps[index]);
            frames(0.05f);
        }
    }

    void leaveResultScreen() {
        if (find<WinScreen>())
            tapSprite(upTo(2) ? "btn_p_new_game.png" : "btn_p_exit.png");
        frames(1);
    }

    void buySomething() {
        struct Item {
            const char* card;
            std::vector<int> PlayerItemInfo::*list;
            int number;
        };
        constexpr std::array items{Item{"skin2", &PlayerItemInfo::skins, 2}, Item{"deck4", &PlayerItemInfo::decks, 4},
                                   Item{"bg11", &PlayerItemInfo::backgrounds, 11}};
        const Item& item = items[upTo(items.size())];
        // Sold items come back into the store, so that there is always something to buy.
        std::erase(player().playerItemInfo.*item.list, item.number);
        player().chipChanged(5000);
        acted();
        navigation().showStore(false);
        frames(0.5f);
        if (Node* card = findNamed(item.card))
            if (Node* button = card->childByName("button"))
                tap(*button);
        frames(static_cast<float>(upTo(3)));
    }

    Journal& journal_;
    std::mt19937 random_;
    std::uint64_t owedFrom_ = 0;
    std::uint64_t balanceAtDeal_ = 0;
    std::weak_ptr<const Node> wonTable_;
    bool savedWhilePlaying_ = false;
};

class KilledWhilePlayingTest : public testing::Test {
protected:
    ~KilledWhilePlayingTest() override {
        munmap(&journal_, sizeof journal_);
        std::filesystem::remove_all(directory_);
    }

    /// When to kill a player: after so many of its actions, or a moment after so many changes of the balance, when
    /// the writer is most likely to be busy with them.
    struct Moment {
        std::uint64_t actions = 0;
        std::uint32_t changes = 0;
        std::chrono::microseconds later{};
    };

    static Moment pick(std::mt19937& random) {
        const auto upTo = [&](auto most) { return std::uniform_int_distribution<decltype(most)>(1, most)(random); };
        if (random() % 2 == 0)
            return {.actions = upTo(std::uint64_t{6000})};
        return {.changes = upTo(std::uint32_t{12}), .later = std::chrono::microseconds(upTo(5000))};
    }

    /// Starts a player and kills it at the moment. Returns whether it had launched.
    bool kill(Moment moment, std::uint32_t seed) {
        journal_.clear();
        const pid_t child = fork();
        if (child < 0)
            std::abort();
        if (child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            KeenPlayer(directory_, journal_, seed).play();
        }
        const auto isDue = [&] {
            return journal_.actions >= moment.actions && journal_.launched && journal_.changes >= moment.changes;
        };
        while (!isDue() && waitpid(child, nullptr, WNOHANG) == 0)
            std::this_thread::yield();
        std::this_thread::sleep_for(moment.later);
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        return journal_.launched;
    }

    const std::string directory_ = makeTemporaryDirectory();
    Journal& journal_ = *static_cast<Journal*>(
        mmap(nullptr, sizeof(Journal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

TEST_F(KilledWhilePlayingTest, NothingIsPaidTwiceOrLostButWhatWasNotWrittenYet) {
    const long kills = setting("KILLS", 12);
    std::mt19937 random(static_cast<std::uint32_t>(setting("KILL_SEED", 1)));
    std::uint64_t left = 0;
    for (long kill = 1; kill <= kills; ++kill) {
        ASSERT_TRUE(this->kill(pick(random), static_cast<std::uint32_t>(random())));
        SCOPED_TRACE(testing::Message() << "kill " << kill << ", during " << journal_.scene.load());
        if (kill > 1) {
            EXPECT_EQ(journal_.balance(0), left) << "the launch paid or charged something";
        }

        const auto stored = [&](const char* name) {
            return rwfile::encryptDecrypt(engine::readWholeFile(directory_ + '\\' + name).value_or(""));
        };
        const auto record = playeroperations::parse(stored("player.json"));
        left = record ? record->generalInfo.chip : PlayerGeneralInfo{}.chip;
        const auto changesWith = [&](std::uint32_t from, std::uint32_t to) {
            std::vector<std::uint32_t> found;
            for (std::uint32_t change = from; change < to; ++change)
                if (journal_.balance(change) == left)
                    found.push_back(change);
            return found;
        };
        const std::uint32_t durable = journal_.durable;
        EXPECT_THAT(changesWith(durable, journal_.changes), testing::Not(testing::IsEmpty()))
            << left << " chips on disk, which the player had not had since change " << durable << " was written";

        EXPECT_FALSE(journal_.owedWhileIdle) << "a win or a reward was earned, and not paid when the writer was idle";

        const std::uint32_t paid = journal_.paidForSavedGame;
        if (paid < journal_.changes && stored("savedGame.json").size() > 100) {
            EXPECT_THAT(changesWith(durable, paid), testing::Not(testing::IsEmpty()))
                << "a won game that had been saved can be resumed, and its win is paid already";
        }
    }
}

} // namespace
} // namespace solitaire
