/*
 * Checks how saves are written, read back and protected when the disk, or what lies in a save's
 * place, gets in the way. Texts go to a writer that works behind the game, so a test either
 * flushes it before it looks at the disk, or holds it with a gate to examine a text that still
 * waits. Loading takes two calls: readStored() returns the text and where it came from, and
 * setAside() gets that same result when the text is of no use. What setAside() may do, and whether
 * later writes go through, depends on that source.
 */
#include "core/FileOperation.h"

#include "core/rwfile.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Files.h"
#include "support/EngineHarness.h"
#include "support/ReadFailures.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <mutex>

namespace solitaire {
namespace {

using namespace std::string_literals;

/// While it lasts, writing fails part way through a file, as on a full disk.
class FullDisk {
public:
    // A write past the limit raises SIGXFSZ, which by default ends the process. Ignoring the
    // signal makes the write fail with an error instead. Both settings hold for the whole process,
    // and so for the writer too.
    explicit FullDisk(rlim_t bytesLeft) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit_);
        // Only the soft limit is lowered. An ordinary process could not raise the hard one again
        // afterwards.
        const rlimit limit{bytesLeft, oldLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk() {
        // The limit goes first: with the old handler back while the limit is still low, a write
        // could end the process.
        setrlimit(RLIMIT_FSIZE, &oldLimit_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    void (*oldHandler_)(int);
    rlimit oldLimit_{};
};

/// Lets a test hold the engine's writer in the middle of a file of the test's own, so that whatever is handed over
/// meanwhile waits.
class WriterGate {
public:
    /// For the engine's writer: it writes on the disk, but stops at the test's file while the gate is held.
    FileWriter::Replace replace() {
        return [this](const std::string& path, std::string_view content) {
            // Compares the ending because the path includes the data directory.
            if (path.ends_with(heldFile)) {
                std::unique_lock lock(mutex_);
                stuck_ = true;
                changed_.notify_all();
                // Passes at once when the gate is not held. The lock is dropped at the end of this
                // block, so the file is written without it.
                changed_.wait(lock, [this] { return !held_; });
            }
            return replaceFile(path, content);
        };
    }

    /// Returns once the writer is stuck.
    void hold() {
        // Writes what was handed over earlier, so that only later texts wait behind the gate.
        fileWriter().flush();
        {
            const std::scoped_lock lock(mutex_);
            held_ = true;
            // Must be cleared before the file is handed over; left over from an earlier hold, it
            // would end the wait below too early.
            stuck_ = false;
        }
        FileOperation::writeToFile(heldFile, "", false);
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stuck_; });
    }

    /// Returns once the writer has written everything that waited.
    void release() {
        {
            // The lock must be given up before the flush: the writer needs the mutex to leave its
            // wait, and flushing with it held would never return.
            const std::scoped_lock lock(mutex_);
            held_ = false;
        }
        changed_.notify_all();
        fileWriter().flush();
    }

private:
    static constexpr std::string_view heldFile = "held";
    std::mutex mutex_;
    std::condition_variable changed_;
    // Set by the test and read by the writer, while `stuck_` goes the other way. Both are touched
    // only under `mutex_`.
    bool held_ = false;
    bool stuck_ = false;
};

/// The writer is held while it lasts.
class StuckWriter {
public:
    // Ties the hold to a scope, so the writer is let go even when a failed assertion leaves the
    // test early. A copy would release the gate a second time, hence no copying.
    explicit StuckWriter(WriterGate& gate) : gate_(gate) { gate_.hold(); }
    StuckWriter(const StuckWriter&) = delete;
    StuckWriter& operator=(const StuckWriter&) = delete;
    ~StuckWriter() { gate_.release(); }

private:
    WriterGate& gate_;
};

struct FileOperationTest : EngineTest {
    FileOperationTest() {
        // Set before the restart, so that the new engine's writer goes through the gate.
        fileReplacer = gate.replace();
        restartEngine();
    }

    WriterGate gate;
    // On POSIX systems a backslash does not separate directories, so here it is part of the file's
    // name.
    const std::string file = dataDirectory() + "\\save.json";
    const std::string copy = file + ".unreadable";

    void setAsideWhatIsStored() { FileOperation::setAside("save.json", FileOperation::readStored("save.json", true)); }
};

using Source = FileOperation::StoredFile::Source;

TEST_F(FileOperationTest, TheNameAndTheBytesOnDiskStayAsStoredSavesHaveThem) {
    FileOperation::writeToFile("save.json", "[ 1, 2 ]", true);
    fileWriter().flush();

    // Compares the exact bytes, because another scrambling would make the saves that players
    // already have unreadable. The `s` suffix keeps the zero bytes, at which a plain C string
    // would end.
    EXPECT_EQ(readWholeFile(dataDirectory() + "\\save.json"), "\x00\x00\x5F\x3B\x69\x01\x7B\x7D"s);
    EXPECT_EQ(FileOperation::readFromFile("save.json", true), "[ 1, 2 ]");
}

TEST_F(FileOperationTest, AWriteReplacesTheWholeFile) {
    for (const bool scrambled : {false, true}) {
        // Each text is shorter than the one before, so a tail left from the old file would show.
        // The first also holds a zero byte and one that is not valid text.
        for (const std::string& text : {"a longer\r\n\0\xFF text"s, "short"s, ""s}) {
            FileOperation::writeToFile("file", text, scrambled);
            EXPECT_EQ(FileOperation::readFromFile("file", scrambled), text);
        }
    }
}

TEST_F(FileOperationTest, WhatIsMissingReadsAsEmpty) {
    missingAssetsFail = false;

    EXPECT_EQ(FileOperation::readFromFile("none", true), "");
    EXPECT_EQ(FileOperation::readBundledFile("none"), "");
    // Reading must not create the file.
    EXPECT_FALSE(std::filesystem::exists(dataDirectory() + "\\none"));
}

TEST_F(FileOperationTest, AWriteThatFailsPartWayIsLoggedAndLeavesTheOldFileWhole) {
    FileOperation::writeToFile("save.json", "the old progress", true);
    fileWriter().flush();
    {
        // The new text has 16 characters, so the write stops half way.
        const FullDisk fullDisk(8);
        FileOperation::writeToFile("save.json", "the new progress", true);
        EXPECT_FALSE(fileWriter().flush());
        // Looks at the disk directly, since readFromFile() would return the text that still waits.
        EXPECT_EQ(rwfile::encryptDecrypt(readWholeFile(dataDirectory() + "\\save.json").value_or("")),
                  "the old progress");
    }

    // The new text waits to be tried again, and the game goes on with it.
    EXPECT_EQ(FileOperation::readFromFile("save.json", true), "the new progress");
    // At least once, as further attempts may log it again.
    EXPECT_GE(timesLogged("save.json"), 1);
}

TEST_F(FileOperationTest, WhatCannotBeReadIsSetAsideAndLoggedWithWhySoThatTheNextWriteMakesAFileAgain) {
    namespace fs = std::filesystem;
    struct Obstacle {
        std::function<void(const std::string&)> make;
        fs::file_type type;
        std::string why;
    };
    // Opening a pipe that nobody writes to would normally block, so it has to be recognised rather
    // than simply read. The symbolic link points to itself and cannot be followed to any file.
    const Obstacle obstacles[] = {
        {[](const std::string& path) { mkfifo(path.c_str(), 0600); }, fs::file_type::fifo, "a pipe is in its place"},
        {[](const std::string& path) { fs::create_directory(path); }, fs::file_type::directory,
         "a directory is in its place"},
        {[](const std::string& path) { fs::create_symlink(path, path); }, fs::file_type::symlink,
         "Too many levels of symbolic links"},
    };
    for (const auto& [make, type, why] : obstacles) {
        // The copy of the round before may be a directory, and it has to be gone before the next
        // one takes its name.
        fs::remove_all(copy);
        make(file);
        clearLog();

        const auto stored = FileOperation::readStored("save.json", true);
        EXPECT_EQ(stored.source, Source::Unreadable) << why;
        EXPECT_EQ(stored.text, "");
        FileOperation::setAside("save.json", stored);
        EXPECT_EQ(timesLogged("save.json cannot be read (" + why + "); it is kept as " + copy), 1) << why;
        // Looks at the link itself and does not follow it. The unchanged type shows that the
        // obstacle was moved as it was.
        EXPECT_EQ(fs::symlink_status(copy).type(), type) << why;

        FileOperation::writeToFile("save.json", "the new progress", true);
        fileWriter().flush();
        EXPECT_EQ(FileOperation::readFromFile("save.json", true), "the new progress") << why;
        fs::remove(file);
    }
    clearLog();
    setAsideWhatIsStored();
    EXPECT_EQ(timesLogged("cannot"), 0) << "a file that is not there is no damage";
}

TEST_F(FileOperationTest, AFileThatCanBeNeitherReadNorSetAsideIsNotWrittenOverUntilTheGameEnds) {
    // The name fits in a directory, but not with the ending of a copy.
    const std::string name = std::string(240, 's') + ".json";
    const std::string path = dataDirectory() + '\\' + name;
    for (const bool pipe : {true, false}) {
        std::filesystem::remove(path);
        if (pipe)
            mkfifo(path.c_str(), 0600);
        else
            replaceFile(path, rwfile::encryptDecrypt("damaged"));
        // The ban on writing lasts as long as the engine, so the second round needs a new one.
        restartEngine();
        clearLog();

        // Loading and saving twice must neither lift the ban nor log it again.
        for (int load = 0; load < 2; ++load) {
            FileOperation::setAside(name, FileOperation::readStored(name, true));
            FileOperation::writeToFile(name, "the new progress", true);
        }
        fileWriter().flush();
        EXPECT_EQ(std::filesystem::symlink_status(path).type() == std::filesystem::file_type::fifo, pipe);
        // The pipe gives no text, while the damaged file still reads as it did, which shows that
        // neither save reached it.
        EXPECT_EQ(FileOperation::readFromFile(name, true), pipe ? "" : "damaged");
        EXPECT_EQ(timesLogged("nor set aside: File name too long; the game goes on without it, and writes nothing "
                              "over it until it ends"),
                  1)
            << pipe;
    }

    // With the new engine the ban is gone, and the same file can be written over.
    restartEngine();
    FileOperation::writeToFile(name, "the new progress", true);
    EXPECT_EQ(FileOperation::readFromFile(name, true), "the new progress");
}

TEST_F(FileOperationTest, AFileWhoseReadFailsStaysWhereItIsAndIsNotWrittenOverUntilTheGameEnds) {
    const auto loadTwice = [] {
        for (int load = 0; load < 2; ++load) {
            const auto stored = FileOperation::readStored("save.json", true);
            // Unlike `Unreadable`, this source says nothing about the content, which may be
            // intact. The file is therefore left in place and only kept from being overwritten.
            EXPECT_EQ(stored.source, Source::Failed);
            EXPECT_EQ(stored.text, "");
            // As a load does with a text that it finds of no use.
            FileOperation::setAside("save.json", stored);
        }
    };
    const auto save = [] {
        FileOperation::writeToFile("save.json", "the new progress", true);
        fileWriter().flush();
    };

    linkToAFileThatFailsToRead(file);
    loadTwice();
    save();
    EXPECT_EQ(timesLogged("save.json cannot be read now (Input/output error); the game goes on without it, and "
                          "writes nothing over it until it ends"),
              1);
    // Neither moved away nor replaced by the save.
    EXPECT_TRUE(std::filesystem::is_symlink(file));

    std::filesystem::remove(file);
    replaceFile(file, rwfile::encryptDecrypt("the stored progress"));
    restartEngine();
    {
        // Takes up the file descriptors, so the file cannot be opened. They are free again before
        // save(), so it is the ban and not a lack of descriptors that stops the write.
        const DescriptorsTaken taken;
        loadTwice();
    }
    save();
    EXPECT_EQ(timesLogged("save.json cannot be read now (Too many open files)"), 1);
    EXPECT_EQ(FileOperation::readFromFile("save.json", true), "the stored progress");

    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_EQ(timesLogged("kept as"), 0);

    // A later load reads it, judges it of no use and sets it aside: from then on it is saved again.
    FileOperation::setAside("save.json", FileOperation::readStored("save.json", true));
    save();
    EXPECT_EQ(FileOperation::readFromFile("save.json", true), "the new progress");
    EXPECT_EQ(rwfile::encryptDecrypt(readWholeFile(copy).value_or("")), "the stored progress");
}

TEST_F(FileOperationTest, ATextThatWaitsIsTheGamesOwnAndNothingOnDiskIsSetAsideForIt) {
    FileOperation::writeToFile("save.json", "the stored progress", true);
    {
        // Holding the writer flushes it first, so the stored progress is on disk and only the next
        // text waits.
        const StuckWriter stuck(gate);
        FileOperation::writeToFile("save.json", "x", true);
        const auto stored = FileOperation::readStored("save.json", true);
        EXPECT_EQ(stored.source, Source::Waiting);
        EXPECT_EQ(stored.text, "x");
        // As a load does with a text that it finds of no use.
        FileOperation::setAside("save.json", stored);
    }
    EXPECT_EQ(FileOperation::readFromFile("save.json", true), "x");
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_EQ(timesLogged("save.json cannot be read"), 0);
}

TEST_F(FileOperationTest, OnlyTheFileThatWasJudgedIsSetAsideAndNeverWhileAWriteOfItWaits) {
    FileOperation::writeToFile("save.json", "damaged", true);
    fileWriter().flush();
    // Keeps the result of a read whose file is then replaced. Setting aside by name alone would
    // move the newer file away.
    const auto replaced = FileOperation::readStored("save.json", true);
    FileOperation::writeToFile("save.json", "replaced since", true);
    fileWriter().flush();
    FileOperation::setAside("save.json", replaced);
    EXPECT_EQ(timesLogged("save.json cannot be read, nor set aside: it has been replaced since it was read"), 1);

    const auto overtaken = FileOperation::readStored("save.json", true);
    EXPECT_EQ(overtaken.source, Source::Disk);
    {
        const StuckWriter stuck(gate);
        FileOperation::writeToFile("save.json", "newer still", true);
        // The file on disk is still the one that was read, but a newer text is about to replace
        // it, so it stays where it is.
        FileOperation::setAside("save.json", overtaken);
    }
    EXPECT_EQ(timesLogged("save.json cannot be read, nor set aside: a newer text of it waits to be written"), 1);

    EXPECT_EQ(FileOperation::readFromFile("save.json", true), "newer still");
    EXPECT_FALSE(std::filesystem::exists(copy));
    // Being refused for these two reasons does not bring the ban on writing that a failed read
    // does.
    FileOperation::writeToFile("save.json", "written again", true);
    EXPECT_EQ(FileOperation::readFromFile("save.json", true), "written again") << "nothing is kept from writing";
}

} // namespace
} // namespace solitaire
