// KILLS=1000 makes a long run of it.
#include "core/Player.h"
#include "core/playeroperations.h"
#include "engine/base/Random.h"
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

class KilledWhileSavingTest : public EngineTest {
protected:
    ~KilledWhileSavingTest() override { munmap(&lastSaved_, sizeof lastSaved_); }

    static void save(Version version) {
        static_cast<PlayerRecord&>(Player::getInstance()) = profileOf(version);
        Player::getInstance().save();
    }

    /// Lets another process save one version after the other, and kills it. Returns the last that it had finished.
    Version saveUntilKilled(Version stored) {
        lastSaved_ = stored;
        const pid_t saver = fork();
        if (saver < 0)
            std::abort();
        if (saver == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (;; ++lastSaved_)
                save(lastSaved_ + 1);
        }

        // The pause is measured in saves, whose length depends on the disk, so that it may end anywhere in one.
        const auto start = std::chrono::steady_clock::now();
        while (lastSaved_ == stored && waitpid(saver, nullptr, WNOHANG) == 0)
            std::this_thread::yield();
        std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * randomReal());
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        return lastSaved_;
    }

private:
    std::atomic<Version>& lastSaved_ = *static_cast<std::atomic<Version>*>(
        mmap(nullptr, sizeof(std::atomic<Version>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

TEST_F(KilledWhileSavingTest, TheProfileIsAlwaysTheOldOrTheNewOne) {
    const char* wanted = std::getenv("KILLS");
    const long kills = wanted ? std::strtol(wanted, nullptr, 10) : 40;
    Version stored = 0;
    save(stored);

    for (long count = 1; count <= kills; ++count) {
        const Version finished = saveUntilKilled(stored);
        const auto found = playeroperations::player();
        ASSERT_TRUE(found == profileOf(finished) || found == profileOf(finished + 1)) << "after kill " << count;
        stored = found->generalInfo.chip;
    }
}

} // namespace
} // namespace solitaire
