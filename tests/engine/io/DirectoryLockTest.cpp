// The lock on the data directory while the directory is deleted, or put back from elsewhere, during a run. Another
// copy of the program is a lock of its own here: the system tells locks apart by their open files, not by process.

#include "engine/io/DirectoryLock.h"
#include "support/EngineHarness.h"

#include <filesystem>

namespace solitaire {
namespace {

class DirectoryLockTest : public EngineTest {
protected:
    const std::string directory = dataDirectory() + "data";
    const std::string taken = "another running copy has taken the data directory";

    /// Gone at one moment, and put back empty or not at all.
    void takeAway(bool putBack) const {
        std::filesystem::rename(directory, directory + ".gone");
        std::filesystem::remove_all(directory + ".gone");
        if (putBack)
            std::filesystem::create_directory(directory);
    }
};

TEST_F(DirectoryLockTest, ADirectoryThatHasGoneOrWasPutBackEmptyIsLockedAgain) {
    for (const bool putBack : {false, true}) {
        DirectoryLock lock(directory);
        ASSERT_TRUE(lock.isHeld());
        takeAway(putBack);

        EXPECT_EQ(lock.keep(), DirectoryLock::Keeping::TakenAgain);
        EXPECT_TRUE(std::filesystem::is_directory(directory));
        EXPECT_FALSE(DirectoryLock(directory).isHeld()) << "a second copy is kept out again";
        EXPECT_EQ(lock.keep(), DirectoryLock::Keeping::Held);
        std::filesystem::remove_all(directory);
    }
}

TEST_F(DirectoryLockTest, OneThatAnotherCopyHasTakenIsNeverWrittenAgainAndTheLogSaysSoOnce) {
    DirectoryLock lock(directory);
    takeAway(true);
    {
        const DirectoryLock other(directory);
        ASSERT_TRUE(other.isHeld());
        EXPECT_EQ(lock.keep(), DirectoryLock::Keeping::Refused);
    }
    // Its saves are newer than these, also once it has ended.
    EXPECT_EQ(lock.keep(), DirectoryLock::Keeping::Refused);
    EXPECT_EQ(timesLogged(taken), 1);
}

} // namespace
} // namespace solitaire
