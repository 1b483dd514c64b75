// The lock on the data directory while the directory is deleted, or put back from elsewhere, during a run. Another
// copy of the program is a lock of its own here: the system tells locks apart by their open files, not by process.

#include "engine/io/DirectoryLock.h"
#include "support/EngineHarness.h"

#include <filesystem>
#include <fstream>

namespace solitaire {
namespace {

class DirectoryLockTest : public EngineTest {
protected:
    const std::string directory = dataDirectory() + "data";
    const std::string taken = "another copy has taken the data directory";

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
        // The lock file that this run made is its own, and it goes the same way.
        takeAway(putBack);
        EXPECT_EQ(lock.keep(), DirectoryLock::Keeping::TakenAgain);
        std::filesystem::remove_all(directory);
    }
}

TEST_F(DirectoryLockTest, OneThatAnotherCopyHasTakenIsNeverWrittenAgainAndTheLogSaysSoOnce) {
    // The other copy's saves are newer than these, also once it has ended, whether or not this run has looked while it
    // ran.
    for (const bool lookedWhileItRan : {true, false}) {
        DirectoryLock lock(directory);
        takeAway(true);
        {
            const DirectoryLock other(directory);
            ASSERT_TRUE(other.isHeld());
            if (lookedWhileItRan) {
                EXPECT_EQ(lock.keep(), DirectoryLock::Keeping::Refused);
            }
        }
        EXPECT_EQ(lock.keep(), DirectoryLock::Keeping::Refused) << lookedWhileItRan;
        EXPECT_EQ(lock.keep(), DirectoryLock::Keeping::Refused) << lookedWhileItRan;
        std::filesystem::remove_all(directory);
    }
    EXPECT_EQ(timesLogged(taken), 2);
}

TEST_F(DirectoryLockTest, ADirectoryThatCannotBeMadeAgainIsLoggedOnceWhileThatLasts) {
    // Its parent is replaced by a file: the writer asks before each of its tries, and each is refused.
    const std::string parent = dataDirectory() + "parent";
    DirectoryLock lock(parent + "/data");
    const std::string cannotMake = "cannot make the data directory " + parent + "/data: Not a directory";
    for (int episode = 1; episode <= 2; ++episode) {
        std::filesystem::remove_all(parent);
        std::ofstream(parent).close();
        for (int ask = 0; ask < 10; ++ask)
            EXPECT_EQ(lock.keep(), DirectoryLock::Keeping::Refused);
        EXPECT_EQ(timesLogged(cannotMake), episode);
        EXPECT_EQ(timesLogged("cannot"), episode);

        std::filesystem::remove(parent);
        EXPECT_EQ(lock.keep(), DirectoryLock::Keeping::TakenAgain) << "once it can, it is made again";
    }
}

} // namespace
} // namespace solitaire
