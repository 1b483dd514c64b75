// KILLS=1000 makes a long run of it.
#include "core/Player.h"
#include "core/playeroperations.h"
#include "engine/base/Random.h"
#include "engine/io/FileWriter.h"
#include "support/EngineHarness.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace solitaire {
namespace {

using Version = std::uint64_t;

/// Neighbours differ from end to end and in length, so that no mixture of two passes for either.
PlayerRecord profileOf(Version version) {
    PlayerRecord record;
    record.generalInfo.chip = version;
    record.generalInfo.name = std::string(1 + version % 3 * 5000, static_cast<char>('a' + version % 26));
    record.preferenceInfo.background = static_cast<int>(version % 11);
    return record;
}

/// What the saving process has done, shared with the test across the fork.
struct Progress {
    std::atomic<Version> handedOver;
    /// Known to be on disk.
    std::atomic<Version> written;
};

class KilledWhileSavingTest : public EngineTest {
protected:
    ~KilledWhileSavingTest() override { munmap(&progress_, sizeof progress_); }

    static void save(Version version) {
        static_cast<PlayerRecord&>(Player::getInstance()) = profileOf(version);
        Player::getInstance().save();
    }

    /// Lets another process save one version after the other, now and then waiting for the disk, and kills it.
    void saveUntilKilled(Version stored) {
        progress_.handedOver = progress_.written = stored;
        // The child has only the thread that forks, so it needs an engine, and a writer, of its own.
        stopEngine();
        const pid_t saver = fork();
        if (saver < 0)
            std::abort();
        if (saver == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            restartEngine();
            for (Version version = stored + 1;; ++version) {
                save(version);
                progress_.handedOver = version;
                if (version % 4 == 0) {
                    fileWriter().flush();
                    progress_.written = version;
                }
            }
        }

        // The pause is measured in writes, whose length depends on the disk, so that it may end anywhere in one.
        const auto start = std::chrono::steady_clock::now();
        while (progress_.written == stored && waitpid(saver, nullptr, WNOHANG) == 0)
            std::this_thread::yield();
        std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * randomReal());
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        restartEngine();
    }

    Progress& progress_ = *static_cast<Progress*>(
        mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

TEST_F(KilledWhileSavingTest, TheProfileIsWholeAndLosesNoWriteThatHadFinished) {
    const char* wanted = std::getenv("KILLS");
    const long kills = wanted ? std::strtol(wanted, nullptr, 10) : 40;
    Version stored = 0;
    save(stored);

    for (long count = 1; count <= kills; ++count) {
        saveUntilKilled(stored);
        const auto found = playeroperations::player();
        ASSERT_TRUE(found) << "after kill " << count;
        const Version version = found->generalInfo.chip;
        ASSERT_EQ(*found, profileOf(version)) << "after kill " << count;
        // The one being handed over when the kill came may have been written too.
        ASSERT_GE(version, progress_.written) << "after kill " << count;
        ASSERT_LE(version, progress_.handedOver + 1) << "after kill " << count;
        stored = version;
    }
}

} // namespace
} // namespace solitaire
