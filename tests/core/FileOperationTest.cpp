#include "core/FileOperation.h"

#include "engine/io/FileWriter.h"
#include "engine/io/Files.h"
#include "support/EngineHarness.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace solitaire {
namespace {

using namespace std::string_literals;

/// While it lasts, writing fails part way through a file, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytesLeft) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit_);
        const rlimit limit{bytesLeft, oldLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &oldLimit_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    void (*oldHandler_)(int);
    rlimit oldLimit_{};
};

using FileOperationTest = EngineTest;

TEST_F(FileOperationTest, TheNameAndTheBytesOnDiskStayAsStoredSavesHaveThem) {
    FileOperation::writeToFile("save.json", "[ 1, 2 ]", true);
    fileWriter().flush();

    EXPECT_EQ(readWholeFile(dataDirectory() + "\\save.json"), "\x00\x00\x5F\x3B\x69\x01\x7B\x7D"s);
    EXPECT_EQ(FileOperation::readFromFile("save.json", true), "[ 1, 2 ]");
}

TEST_F(FileOperationTest, AWriteReplacesTheWholeFile) {
    for (const bool scrambled : {false, true}) {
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
    EXPECT_FALSE(std::filesystem::exists(dataDirectory() + "\\none"));
}

TEST_F(FileOperationTest, AWriteThatFailsPartWayIsLoggedAndLeavesTheOldFileWhole) {
    FileOperation::writeToFile("save.json", "the old progress", true);
    fileWriter().flush();
    {
        const FullDisk fullDisk(8);
        FileOperation::writeToFile("save.json", "the new progress", true);
        fileWriter().flush();
    }

    EXPECT_EQ(FileOperation::readFromFile("save.json", true), "the old progress");
    EXPECT_EQ(timesLogged("save.json"), 1);
}

} // namespace
} // namespace solitaire
