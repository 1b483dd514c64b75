// The library's contract with Java, on a real virtual machine that checks every JNI call.

#include "core/playeroperations.h"
#include "core/rwfile.h"
#include "host/FullDisk.h"
#include "host/Process.h"
#include "host/VirtualDisplay.h"
#include "host/gameIsUp.h"
#include "support/EngineHarness.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <thread>

namespace solitaire {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const std::string offscreen = "SDL_VIDEODRIVER=offscreen";
/// What the log says when the end of a run stops waiting for other threads.
const std::string stopsWaiting = "the ending stops waiting";

class JvmTest : public EngineTest {
protected:
    /// Each start has a new data directory.
    Process& start(const std::string& library, const std::string& app, const std::string& scenario) {
        return launch(offscreen, library, app, scenario, newData());
    }

    /// The real game, on a data directory of the test's own.
    Process& startIn(const std::string& data, const std::string& scenario) {
        return launch(offscreen, GAME_LIBRARY, "complete", scenario, data_ = data);
    }

    /// The real game in a real window.
    Process& startOnDisplay(const VirtualDisplay& display, const std::string& scenario) {
        return launch(display.variable(), GAME_LIBRARY, "complete", scenario, newData());
    }

    const Process& probe(const std::string& scenario, const std::string& app = "complete") {
        return expectProbeEnd(start(PROBE_LIBRARY, app, scenario));
    }

    /// On what the last start has left in its data directory.
    const Process& probeAgain(const std::string& scenario) {
        return expectProbeEnd(launch(offscreen, PROBE_LIBRARY, "complete", scenario, data_));
    }

    /// The balance in the last start's "player.json"; 0 without one.
    std::uint64_t storedChips() const {
        const auto record = playeroperations::parse(rwfile::readFileEncrypt(data_ + "/\\player.json"));
        return record ? record->generalInfo.chip : 0;
    }

    /// Waits a while for another process to store the balance.
    bool waitForStoredChips(std::uint64_t chips) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (storedChips() != chips && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return storedChips() == chips;
    }

    static void expectCleanEnd(Process& java) {
        EXPECT_EQ(java.waitForExit(), 0) << java.output();
        EXPECT_THAT(java.output(), Not(testing::ContainsRegex("WARNING|Warning")));
    }

    /// What the last start has stored under that name.
    std::string stored(const std::string& name) const { return rwfile::readFileEncrypt(data_ + "/\\" + name); }

    /// Takes the last start's data directory away, with all that it holds.
    void removeData() const { std::filesystem::remove_all(data_); }

private:
    std::string newData() { return data_ = dataDirectory() + std::to_string(++starts_); }

    Process& launch(const std::string& video, const std::string& library, const std::string& app,
                    const std::string& scenario, const std::string& data) {
        // The virtual machine handles segmentation faults itself, and frees little.
        return java_.emplace(std::vector<std::string>{video, "SDL_AUDIODRIVER=dummy", "LD_PRELOAD=" SANITIZER_RUNTIME,
                                                      "ASAN_OPTIONS=handle_segv=0:detect_leaks=0", JAVA, "-Xcheck:jni",
                                                      "-XX:-UsePerfData", "-cp", JAR_DIRECTORY "/" + app + "_app.jar",
                                                      "Launcher", library, assetDirectory, data, scenario});
    }

    static const Process& expectProbeEnd(Process& java) {
        expectCleanEnd(java);
        EXPECT_THAT(java.lines("probe: "), ElementsAre("background"));
        return java;
    }

    int starts_ = 0;
    std::string data_;
    std::optional<Process> java_;
};

TEST_F(JvmTest, TheLibraryExportsItsJavaEntriesAndNothingElse) {
    std::vector<std::string> expected{"JNI_OnLoad", "Java_org_vellum_engine_Engine_run"};
    for (const char* name : {"cameFromNotification", "registerClient"})
        expected.push_back("Java_org_vellum_cpp_AppActivity_"s + name);
    for (const char* name : {"Dismiss", "Show", "Ready", "Fail"})
        expected.push_back("Java_org_vellum_cpp_AdMostAdsManager_interstitialOn"s + name);
    for (const char* name : {"Dismiss", "Show", "Ready", "Complete", "Fail", "Reward"})
        expected.push_back("Java_org_vellum_cpp_AdMostAdsManager_rewardedOn"s + name);

    Process nm({"nm", "--dynamic", "--defined-only", "--format=just-symbols", GAME_LIBRARY});
    ASSERT_EQ(nm.waitForExit(), 0);
    EXPECT_THAT(nm.lines(), testing::UnorderedElementsAreArray(expected));
}

TEST_F(JvmTest, JavaReceivesAllNineCallsAndItsAnswersComeBack) {
    const Process& java = probe("sayYes");
    // Java gives its locale, "tr_TR".
    EXPECT_THAT(java.lines("settings: "), ElementsAre("tr 9.8 127.0.0.1:1 127.0.0.1:2"));
    EXPECT_THAT(java.lines("store: "), ElementsAre("Mağaza"));
    EXPECT_THAT(java.lines("called: "),
                ElementsAre("getPreferences()", "showLocalNotification(Günlük ödül \0 🎁|79200|2)"s,
                            "cancelLocalNotification(1)", "isAppInstalled(org.example.other)",
                            "logEvent(category||cut \uFFFD)", "showInterstitialAd()", "showRewardedAd()",
                            "isRewardedAdAvailable()", "isConnectedToInternet()", "logEvent(probe|background|)"));
    EXPECT_THAT(java.lines("answer: "), ElementsAre("installed yes", "logged yes", "rewarded yes", "connected yes"));

    EXPECT_THAT(probe("sayNo").lines("answer: "),
                ElementsAre("installed no", "logged yes", "rewarded no", "connected no"));
}

TEST_F(JvmTest, AMissingClassOrMethodIsSkippedSilently) {
    const Process& java = probe("", "bare");
    EXPECT_THAT(java.lines("answer: "), ElementsAre("installed no", "logged no", "rewarded no", "connected unknown"));
    EXPECT_THAT(java.output(), Not(HasSubstr("java.lang")));
}

TEST_F(JvmTest, AnExceptionIsClearedAndLoggedAndCountsAsNo) {
    const Process& java = probe("throw");
    EXPECT_THAT(java.lines(), Contains(HasSubstr("threw java.lang.IllegalStateException: no ")).Times(10));
    EXPECT_THAT(java.lines("answer: "), ElementsAre("installed no", "logged yes", "rewarded no", "connected no"));
}

TEST_F(JvmTest, AdEventsFromAnyThreadReachTheListenersInOrderOnTheMainThread) {
    const std::string text = "🎁\0ü"s;
    const std::vector<std::string> video{"interstitialOnDismiss " + text,
                                         "interstitialOnShow " + text,
                                         "interstitialOnReady " + text,
                                         "interstitialOnFail -1",
                                         "rewardedOnDismiss " + text,
                                         "rewardedOnShow " + text,
                                         "rewardedOnReady " + text,
                                         "rewardedOnComplete " + text,
                                         "rewardedOnFail 500",
                                         "rewardedOnReward 50"};
    for (const char* scenario : {"adEvents", "adEventsElsewhere"})
        EXPECT_THAT(probe(scenario).lines("heard: "), testing::ElementsAreArray(video)) << scenario;

    // A reward held from before the game starts is paid too, but the video's own never ahead of its events.
    auto heard = probe("adEventsAfterAReward").lines("heard: ");
    const auto held = std::ranges::find(heard, "rewardedOnReward 50");
    ASSERT_NE(held, heard.end());
    heard.erase(held);
    EXPECT_THAT(heard, testing::ElementsAreArray(video));
}

TEST_F(JvmTest, AdEventsWithoutAListenerAndNullStringsAreDropped) {
    // But for the reward, which waits until somebody listens.
    EXPECT_THAT(probe("adEventsUnheard").lines("heard: "), ElementsAre("rewardedOnReward 50"));

    const Process& java = probe("nulls");
    EXPECT_THAT(java.lines("heard: "),
                ElementsAre("interstitialOnFail -1", "rewardedOnFail 500", "rewardedOnReward 50"));
    EXPECT_THAT(java.lines("chips: "), ElementsAre("400"));
    EXPECT_THAT(java.output(), Not(HasSubstr("NOTIFICATION_EVENT")));
}

TEST_F(JvmTest, AProfileAndALaunchSourceHandedOverAtLaunchAreInPlaceInTime) {
    for (const char* scenario : {"handOverBefore", "handOverDuring", "handOverDuringElsewhere"}) {
        const Process& java = probe(scenario);
        EXPECT_THAT(java.lines("chips: "), ElementsAre("7777")) << scenario;
        EXPECT_THAT(java.lines("called: "), Contains("logEvent(NOTIFICATION_EVENT|Daily Reward|reminder)")) << scenario;
    }
}

TEST_F(JvmTest, AProfileRestoredOnceTheGameIsUpOutlivesTheNextChange) {
    Process& java = start(GAME_LIBRARY, "complete", "restoreLater");
    ASSERT_TRUE(java.waitForOutput("play effect sounds/purchase2.mp3")) << java.output();
    java.closeInput();
    expectCleanEnd(java);

    const auto record = playeroperations::parse(stored("player.json"));
    ASSERT_TRUE(record) << java.output();
    EXPECT_EQ(record->generalInfo.chip, 7827u);
    EXPECT_EQ(record->generalInfo.name, "Restored from the cloud");
    EXPECT_EQ(record->generalInfo.avatarName, "avatar_3.png");
    EXPECT_EQ(record->duelInfo.matchPlayed, 12u);
}

TEST_F(JvmTest, TheRealGameRunsUntilJavaEndsIt) {
    Process& java = start(GAME_LIBRARY, "complete", "sayYes");
    ASSERT_TRUE(java.waitForOutput("called: getPreferences()")) << java.output();
    ASSERT_TRUE(java.waitForOutput(gameIsUp)) << java.output();
    java.closeInput();
    expectCleanEnd(java);
}

TEST_F(JvmTest, TheGameSavesItsProfileAgainInADataDirectoryMadeAgain) {
    Process& java = start(GAME_LIBRARY, "complete", "sayYes");
    ASSERT_TRUE(java.waitForOutput(gameIsUp)) << java.output();
    java.send("reward 1\n");
    ASSERT_TRUE(waitForStoredChips(450)) << java.output();
    removeData();

    // Going to the background for the end saves a file, which finds the directory gone and makes it again.
    java.closeInput();
    expectCleanEnd(java);
    EXPECT_EQ(storedChips(), 450u);
}

TEST_F(JvmTest, AQuitWhileNoGameRunsEndsNoLaterGame) {
    // Before the first game, and after a game has ended, as an activity's last callbacks may send it.
    Process& early = start(GAME_LIBRARY, "complete", "quitFirst");
    EXPECT_TRUE(early.waitForOutput(gameIsUp)) << early.output();
    early.closeInput();
    expectCleanEnd(early);
    EXPECT_THAT(early.lines("ended: "), ElementsAre("0"));

    Process& late = start(GAME_LIBRARY, "complete", "quitBetweenRuns");
    ASSERT_TRUE(late.waitForOutput(gameIsUp)) << late.output();
    late.send("quit\n");
    EXPECT_TRUE(late.waitForOutput(gameIsUp, 2)) << late.output();
    late.closeInput();
    expectCleanEnd(late);
    EXPECT_THAT(late.lines("ended: "), ElementsAre("0", "0"));
}

TEST_F(JvmTest, ARewardThatArrivesWhileTheAdCoversTheGameOutlivesAKill) {
    const VirtualDisplay display("540x960");
    Process& java = startOnDisplay(display, "sayYes");
    ASSERT_TRUE(java.waitForOutput(gameIsUp)) << java.output();
    display.hideWindow("Solitaire");
    ASSERT_TRUE(java.waitForOutput("in the background")) << java.output();

    java.send("reward 1\n");
    EXPECT_TRUE(waitForStoredChips(450)) << java.output();
    java.signal(SIGKILL);
    java.waitForExit();
    EXPECT_THAT(probeAgain("sayYes").lines("chips: "), ElementsAre("450"));
}

TEST_F(JvmTest, RewardsSentWhileTheGameEndsArePaidAndStored) {
    // The first comes as the game goes to the background for the last time, each further one as the last is paid.
    const Process& java = probe("rewardsAsItEnds");
    EXPECT_THAT(java.lines("heard: "),
                ElementsAre("rewardedOnReward 50", "rewardedOnReward 50", "rewardedOnReward 50"));
    EXPECT_EQ(storedChips(), 400 + 3 * 50);
    EXPECT_THAT(java.output(), Not(HasSubstr(stopsWaiting)));
}

TEST_F(JvmTest, TheEndDoesNotWaitForeverForRewardsThatKeepComing) {
    // Each payment brings one more reward, a thousand in all. The game gives up and says so, and stores what it paid.
    const Process& java = probe("rewardsWithoutEnd");
    const auto paid = java.lines("heard: rewardedOnReward 50").size();
    EXPECT_LT(paid, 1000u);
    EXPECT_EQ(storedChips(), 400 + paid * 50);
    EXPECT_THAT(java.lines(), Contains(HasSubstr(stopsWaiting)).Times(1));
}

TEST_F(JvmTest, ARewardThatARunLeavesUnpaidIsPaidByTheNext) {
    // The first run gives up on rewards that keep coming with one still held; nothing is sent after it.
    Process& java = start(PROBE_LIBRARY, "complete", "rewardsLeftAtTheEnd");
    java.closeInput();
    EXPECT_EQ(java.waitForExit(), 0) << java.output();
    EXPECT_THAT(java.lines("ended: "), ElementsAre("0", "0"));
    EXPECT_THAT(java.lines(), Contains(HasSubstr(stopsWaiting)).Times(1));

    const auto sent = java.lines("sent: ");
    ASSERT_THAT(sent, testing::SizeIs(1)) << java.output();
    const auto paid = java.lines("heard: rewardedOnReward 50").size();
    EXPECT_EQ(std::to_string(paid), sent[0]);
    EXPECT_EQ(storedChips(), 400 + paid * 50);
}

TEST_F(JvmTest, EveryRewardIsPaidOnceByTheRunUnderWayOrTheNext) {
    // A hundred rewards: before the game starts; while it launches, on its own thread or on another; and between two
    // runs in one process, where the first run ends at a quit.
    struct Case {
        const char* scenario;
        int runs;
    };
    for (const auto [scenario, runs] : {Case{"rewardsBefore", 1}, Case{"rewardsAtLaunch", 1},
                                        Case{"rewardsAtLaunchElsewhere", 1}, Case{"rewardsBetweenRuns", 2}}) {
        Process& java = start(GAME_LIBRARY, "complete", scenario);
        ASSERT_TRUE(java.waitForOutput(gameIsUp)) << java.output();
        if (runs == 2) {
            java.send("quit\n");
            ASSERT_TRUE(java.waitForOutput(gameIsUp, 2)) << java.output();
        }
        java.closeInput();
        expectCleanEnd(java);
        EXPECT_THAT(java.lines("sent: "), ElementsAre("100")) << scenario;
        EXPECT_EQ(storedChips(), 400 + 100 * 50) << scenario;
    }
}

TEST_F(JvmTest, ARunThatEndsWithWhatItLastSavedNotOnDiskReturnsAStatusThatSaysSo) {
    const std::string full = dataDirectory() + "full";
    std::filesystem::create_directory(full);
    const FullDisk disk(full);
    if (!disk.isMounted())
        GTEST_SKIP() << "only root can mount a disk of the test's own";
    disk.fill();

    Process& java = startIn(full, "sayYes");
    ASSERT_TRUE(java.waitForOutput(gameIsUp)) << java.output();
    java.send("reward 1\n");
    ASSERT_TRUE(java.waitForOutput("sent: 1")) << java.output();
    java.closeInput();
    EXPECT_EQ(java.waitForExit(), savesLostStatus) << java.output();
    EXPECT_THAT(java.lines("ended: "), ElementsAre(std::to_string(savesLostStatus)));
    EXPECT_THAT(java.lines(), Contains(HasSubstr("lost what was last saved of " + full + "/\\player.json")).Times(1));
}

TEST_F(JvmTest, EveryRewardHandedOverBeforeTheEndIsStored) {
    Process& java = start(GAME_LIBRARY, "complete", "sayYes");
    ASSERT_TRUE(java.waitForOutput(gameIsUp)) << java.output();
    java.send("reward 200\n");
    ASSERT_TRUE(java.waitForOutput("sent: 200")) << java.output();
    java.closeInput();
    expectCleanEnd(java);
    EXPECT_EQ(storedChips(), 400 + 200 * 50);
}

} // namespace
} // namespace solitaire
