#include "engine/io/Audio.h"

#include "engine/io/Files.h"
#include "support/EngineHarness.h"
#include "support/ReadFailures.h"
#include "support/ScopedVariable.h"

#include <SDL_cpuinfo.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

extern char** environ; // NOLINT(readability-redundant-declaration): POSIX declares it nowhere.

namespace solitaire {
namespace {

const std::string effect = "sounds/win_effect.mp3";

/// Set in a process that the test launched to run it alone, before anything has asked SDL a question.
constexpr const char* freshLaunch = "AUDIO_TEST_FRESH_LAUNCH";

/// LAUNCHES=1000 makes a long run of it.
int launches() {
    const char* wanted = std::getenv("LAUNCHES");
    return wanted ? std::atoi(wanted) : 60;
}

/// Runs this test in a new process of its own, and tells whether it passed there.
bool passesInALaunchOfItsOwn() {
    const std::string filter = std::string("--gtest_filter=") +
                               testing::UnitTest::GetInstance()->current_test_suite()->name() + "." +
                               testing::UnitTest::GetInstance()->current_test_info()->name();
    std::string program = "/proc/self/exe";
    std::array<char*, 3> arguments{program.data(), const_cast<char*>(filter.c_str()), nullptr};

    posix_spawn_file_actions_t quiet{};
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const bool started = posix_spawn(&child, program.c_str(), &quiet, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    return started && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// What the texture decoders and the mixer's thread do as a game starts: they all ask SDL what the processor can do.
void askAboutTheProcessorAtOnce() {
    constexpr int askers = 16;
    std::atomic<int> waiting = askers;
    std::vector<std::jthread> threads;
    threads.reserve(askers);
    for (int asker = 0; asker < askers; ++asker)
        threads.emplace_back([&waiting] {
            // They set off together, to ask at the same moment.
            --waiting;
            while (waiting > 0) {
            }
            static_cast<void>(SDL_HasSSE2());
        });
}

/// SDL's disk driver writes to a file what a sound card would play.
class AudioTest : public EngineTest {
protected:
    std::string recording() const { return readWholeFile(recordingPath_).value_or(""); }
    bool heardSomething() const { return recording().find_first_not_of('\0') != std::string::npos; }

    /// Returns once the mixer has done all that it was asked so far, and has played on for a while.
    void letItPlay(Audio& speakers) {
        missingAssetsFail = false;
        const std::string damaged = dataDirectory() + "damaged.mp3";
        replaceFile(damaged, "ID3 and then nonsense");
        speakers.playEffect(damaged);
        ASSERT_TRUE(waitUntil([&] { return timesLogged(damaged) == 2; }));

        const std::size_t enough = recording().size() + 4 * tailBytes;
        ASSERT_TRUE(waitUntil([&] { return recording().size() > enough; }));
    }

    static constexpr std::size_t tailBytes = 8192;

private:
    std::string recordingPath_ = dataDirectory() + "recording";
    ScopedVariable driver_{"SDL_AUDIODRIVER", "disk"};
    ScopedVariable file_{"SDL_DISKAUDIOFILE", recordingPath_.c_str()};
};

TEST_F(AudioTest, AnEffectIsHeardUntilItIsStopped) {
    Audio speakers(true);
    const EffectId id = speakers.playEffect(effect);
    ASSERT_TRUE(waitUntil([&] { return heardSomething(); }));

    speakers.stopEffect(id);
    letItPlay(speakers);
    EXPECT_TRUE(recording().ends_with(std::string(tailBytes, '\0')));
}

TEST_F(AudioTest, NothingIsHeardAtVolumeZero) {
    Audio speakers(true);
    speakers.setEffectsVolume(0);
    speakers.playEffect(effect);
    letItPlay(speakers);
    EXPECT_FALSE(heardSomething());
}

TEST_F(AudioTest, AnEffectWhoseReadFailedIsTriedAgainWhenNextPlayed) {
    missingAssetsFail = false;
    const std::string copy = dataDirectory() + "copy.mp3";
    linkToAFileThatFailsToRead(copy);
    Audio speakers(true);
    speakers.preloadEffect(copy);
    // The disk's own words say why.
    ASSERT_TRUE(waitUntil([&] { return timesLogged(copy + " (Input/output error)") == 1; }));
    EXPECT_FALSE(heardSomething());
    // Played while it still fails, it is read again, and not logged again.
    speakers.playEffect(copy);
    speakers.playEffect(copy);

    replaceFile(copy, readWholeFile(*files().find(effect)).value());
    speakers.playEffect(copy);
    EXPECT_TRUE(waitUntil([&] { return heardSomething(); }));
    EXPECT_EQ(timesLogged("missing or damaged sound"), 1);
}

TEST_F(AudioTest, AMissingEffectIsLoggedOnceUntilItHasBeenFoundAgain) {
    missingAssetsFail = false;
    const std::string gone = dataDirectory() + "gone.mp3";
    const std::string line = "missing or damaged sound: " + gone;
    Audio speakers(false);
    speakers.preloadEffect(gone);
    for (int play = 0; play < 3; ++play)
        speakers.playEffect(gone);
    EXPECT_EQ(timesLogged(line), 1);

    replaceFile(gone, readWholeFile(*files().find(effect)).value());
    speakers.playEffect(gone);
    removeFile(gone);
    for (int play = 0; play < 3; ++play)
        speakers.playEffect(gone);
    EXPECT_EQ(timesLogged(line), 2) << "once more for going again";
}

TEST_F(AudioTest, ADamagedEffectIsLoggedOnceAndNotReadAgain) {
    missingAssetsFail = false;
    const std::string cut = dataDirectory() + "cut.mp3";
    replaceFile(cut, readWholeFile(*files().find(effect)).value().substr(0, 300));
    Audio speakers(true);
    speakers.preloadEffect(cut);
    ASSERT_TRUE(waitUntil([&] { return timesLogged(cut + " (Unrecognized audio format)") == 1; }));

    for (int play = 0; play < 3; ++play)
        speakers.playEffect(cut);
    // Not even a whole copy put in its place is read in this run.
    replaceFile(cut, readWholeFile(*files().find(effect)).value());
    speakers.playEffect(cut);
    letItPlay(speakers);
    EXPECT_EQ(timesLogged("missing or damaged sound: " + cut), 1);
    EXPECT_FALSE(heardSomething());
}

TEST_F(AudioTest, EveryLaunchHasItsEffectsThoughItsThreadsAskSdlAboutTheProcessorAtOnce) {
    if (std::getenv(freshLaunch)) {
        askAboutTheProcessorAtOnce();
        Audio speakers(true);
        speakers.playEffect(effect);
        EXPECT_TRUE(waitUntil([&] { return heardSomething(); }));
        return;
    }
    const ScopedVariable fresh(freshLaunch, "1");
    for (int launch = 0; launch < launches(); ++launch)
        ASSERT_TRUE(passesInALaunchOfItsOwn()) << "launch " << launch;
}

TEST_F(AudioTest, WithoutASoundDeviceItIsQuietButStillReportsMissingFiles) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "alsa");
    const ScopedVariable card("AUDIODEV", "no-such-card");
    missingAssetsFail = false;

    testing::internal::CaptureStderr();
    {
        Audio speakers(true);
        EXPECT_NE(speakers.playEffect(effect), 0u);
        speakers.preloadEffect("absent.mp3");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(timesLogged("no sound"), 1);
    EXPECT_EQ(timesLogged("absent.mp3"), 1);
}

} // namespace
} // namespace solitaire
