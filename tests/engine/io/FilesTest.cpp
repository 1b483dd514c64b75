/*
 * Checks reading, replacing and saving files against a real disk, from single calls up to the
 * writer that saves in the background. The tests of single calls provoke the system into real
 * errors with a size limit, a system call filter, taken descriptors, and pipes or directories in a
 * file's place. The tests of user defaults load damaged or unreadable files and follow what is set
 * aside, what is left alone and what a later save writes. Most of the writer's tests put a Gate in
 * place of the real replacement, which holds, fails or blocks writes at chosen moments, and then
 * compare what landed with what was handed over.
 */
#include "engine/io/Files.h"

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/io/FileWriter.h"
#include "engine/io/UserDefaults.h"
#include "support/EngineHarness.h"
#include "support/ReadFailures.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>

#include <csignal>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <thread>

namespace solitaire {
namespace {

using namespace std::string_literals;

/// What a directory that takes no changes refuses. Each refusal comes before the system looks at the name: removing
/// a draft that is not there is refused too, where a real directory would say that it is missing.
struct Refusing {
    // Covers only opens that may create a file, so reading and opening existing files still work
    // under it.
    bool making = false;
    bool renaming = false;
    bool removing = false;
};

/// Runs the work on a thread of its own on which the system refuses those calls with the answer of a directory that
/// takes no changes: permission denied, also to root. Nothing where the system cannot be told to.
std::optional<Replaced> whileTheDirectoryRefuses(Refusing refusing, const std::function<Replaced()>& work) {
    // Makes the system answer with permission denied without carrying out the call.
    const sock_filter refuse = BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EACCES);
    // Loads the number of the system call, which the comparisons added below test. It has to stay
    // loaded until the last of them.
    std::vector<sock_filter> program{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    const auto refuseCall = [&](long call) {
        // When the number matches, the filter goes on to the refusal right after this; otherwise
        // it skips that one instruction and reaches the next comparison.
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1));
        program.push_back(refuse);
    };
    if (refusing.renaming) {
#ifdef SYS_rename
        // Some architectures have no such call and offer only the newer forms, hence the condition
        // around it.
        refuseCall(SYS_rename);
#endif
        refuseCall(SYS_renameat);
        refuseCall(SYS_renameat2);
    }
    if (refusing.removing) {
#ifdef SYS_unlink
        refuseCall(SYS_unlink);
#endif
        refuseCall(SYS_unlinkat);
    }
    if (refusing.making) {
        // An open that would make the file.
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat, 0, 3));
        // The flags are the third argument of openat, so they lie two arguments of eight bytes
        // into the list. This load replaces the call number, which is why this block must stay
        // behind the comparisons for renaming and removing. For any other call, the jump of 3
        // above passes over the whole block.
        program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args) + 2 * sizeof(std::uint64_t)));
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_CREAT, 0, 1));
        program.push_back(refuse);
    }
    // Whatever no comparison caught is allowed. A filter has to end in a return, or the system
    // will not accept it.
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    // Points into the vector, so nothing may be added to the program after this.
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};

    // Stays empty when the filter could not be installed, which callers take as a reason to skip
    // and not as a refusal.
    std::optional<Replaced> replaced;
    // A filter stays with its thread until the thread ends.
    std::thread refused([&] {
        // Without the first call, a process that lacks privileges may not install a filter. The
        // second passes no flags, so the filter binds this thread alone and the test's own thread
        // can still change the directory afterwards.
        if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
            syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter) == 0)
            replaced = work();
    });
    // The thread writes to replaced and reads the filter by reference, so it has to end before
    // either is used again or goes away.
    refused.join();
    return replaced;
}

class FilesTest : public EngineTest {
protected:
    std::string path(const std::string& name) const { return dataDirectory() + name; }

    /// Runs the work as if the disk were full after a few bytes.
    static void withFullDisk(const std::function<void()>& work) {
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered. The hard one stays as it was, since an ordinary process
        // could not raise it again.
        const rlimit tiny{4, before.rlim_max};
        // Passing the limit sends this signal, which would end the process by default. Ignored, it
        // leaves the write to fail with "File too large", which the tests look for. The limit
        // counts for the whole process, so writes on other threads meet it too.
        const auto handler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
        work();
        // The limit goes back before the handler does, so no write can meet the small limit while
        // the signal is deadly again.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }
};

TEST_F(FilesTest, ReplacesAndReadsEveryByte) {
    // The suffix makes a string of the literal's full length, so the zero byte does not cut it
    // short. The other bytes would show any treatment as text: one that is not valid UTF-8, and a
    // line ending that could be converted.
    const std::string content = "a\0\xff\r\n"s + std::string(200'000, 'x');
    ASSERT_TRUE(replaceFile(path("save.tmp"), "left by a crash"));
    ASSERT_TRUE(replaceFile(path("save"), content));
    EXPECT_EQ(readWholeFile(path("save")), content);

    ASSERT_TRUE(replaceFile(path("save"), ""));
    // An empty file gives an empty text, which differs from the nullopt that a missing one gives
    // below.
    EXPECT_EQ(readWholeFile(path("save")), "");

    removeFile(path("save"));
    // The second removal finds nothing, and that is no problem worth a line in the log.
    removeFile(path("save"));
    EXPECT_EQ(readWholeFile(path("save")), std::nullopt);
    EXPECT_EQ(timesLogged("cannot"), 0);
}

TEST_F(FilesTest, AFailedWriteSaysWhetherTheDiskOrTheNameRefusedItAndLeavesTheOldFileWhole) {
    using enum Replaced::Outcome;
    replaceFile(path("save"), "the old profile");
    Replaced full;
    // The new text has 15 bytes and the limit is 4, so the draft breaks off while the file itself
    // is still untouched.
    withFullDisk([&] { full = replaceFile(path("save"), "the new profile"); });
    EXPECT_EQ(full.outcome, Refused);
    EXPECT_EQ(full.problem, "File too large");
    EXPECT_EQ(readWholeFile(path("save")), "the old profile");
    EXPECT_FALSE(std::filesystem::exists(path("save.tmp")));

    // A name of 300 characters is beyond what the system takes, and no later try will change that.
    // Hence it is Blocked, while a full disk or a directory that has gone is Refused.
    const Replaced tooLong = replaceFile(path(std::string(300, 'x')), "text");
    EXPECT_EQ(tooLong.outcome, Blocked);
    EXPECT_EQ(tooLong.problem, "File name too long");
    std::filesystem::remove_all(path("gone"));
    EXPECT_EQ(replaceFile(path("gone/save"), "text").outcome, Refused) << "a directory that has gone may come back";
    EXPECT_EQ(timesLogged("cannot"), 0) << "the caller says what it makes of it";
}

TEST_F(FilesTest, WhatADirectoryThatTakesNoChangesRefusesIsRefusedByTheDiskAndLandsOnceItTakesThemAgain) {
    replaceFile(path("save"), "the old profile");
    struct Case {
        const char* what;
        Refusing refusing;
        /// As a write that the directory refused half way left it.
        bool draftThere;
    };
    for (const auto& [what, refusing, draftThere] :
         {Case{"no new file", {.making = true, .renaming = true}, false},
          Case{"no rename, after the draft was made", {.renaming = true}, false},
          Case{"no removal of the draft that a refused rename left", {.renaming = true, .removing = true}, true}}) {
        SCOPED_TRACE(what);
        // Made before the filter is in force, as the refused thread could neither rename nor
        // remove it.
        if (draftThere)
            replaceFile(path("save.tmp"), "the profile", Durability::Passing);
        const auto refused =
            whileTheDirectoryRefuses(refusing, [&] { return replaceFile(path("save"), "the profile"); });
        if (!refused)
            GTEST_SKIP() << "the system cannot be told to refuse calls here";
        EXPECT_EQ(refused->outcome, Replaced::Outcome::Refused);
        EXPECT_EQ(refused->problem, "Permission denied");
        EXPECT_EQ(readWholeFile(path("save")), "the old profile");
    }
    // The filter ended with its thread, so the same call now succeeds here, also with the draft
    // that the last case left behind.
    EXPECT_TRUE(replaceFile(path("save"), "the profile"));
    EXPECT_EQ(readWholeFile(path("save")), "the profile");
    EXPECT_FALSE(std::filesystem::exists(path("save.tmp")));
    // A refusal by the directory must not be taken for something standing in the file's place,
    // which would be set aside.
    EXPECT_EQ(timesLogged("in the way"), 0);
}

TEST_F(FilesTest, ADirectoryInTheWayOfAFileOrItsDraftOrBothIsSetAsideAndTheFileWritten) {
    for (const std::vector<std::string>& inTheWay :
         std::vector<std::vector<std::string>>{{"save"}, {"save.tmp"}, {"save", "save.tmp"}}) {
        SCOPED_TRACE(testing::PrintToString(inTheWay));
        for (const std::string& name : inTheWay) {
            std::filesystem::create_directories(path(name + "/inside"));
            // Takes the first name that a copy would get, so the directory has to go to the
            // second: save becomes save.2.unreadable.
            std::filesystem::create_directory(path(name + ".unreadable"));
        }
        EXPECT_TRUE(replaceFile(path("save"), "the profile"));
        EXPECT_EQ(readWholeFile(path("save")), "the profile");
        for (const std::string& name : inTheWay) {
            EXPECT_TRUE(std::filesystem::exists(path(name + ".2.unreadable/inside"))) << "no copy replaces another";
            EXPECT_EQ(timesLogged(path(name) + " was in the way (a directory is in its place); it is kept as " +
                                  path(name) + ".2.unreadable"),
                      1);
            std::filesystem::remove_all(path(name + ".unreadable"));
            std::filesystem::remove_all(path(name + ".2.unreadable"));
        }
        removeFile(path("save"));
        clearLog();
    }
}

TEST_F(FilesTest, AtTheStartDraftsAreRemovedAndWhatElseIsInADraftsPlaceIsSetAside) {
    replaceFile(path("profile.tmp"), "cut short");
    std::filesystem::create_directories(path("settings.tmp/inside"));
    // A pipe is neither a draft nor a directory; it shows that only regular files are deleted here
    // and that other things are kept under a new name.
    ASSERT_EQ(mkfifo(path("save.tmp").c_str(), 0600), 0);
    replaceFile(path("profile"), "whole");

    clearDrafts(dataDirectory());
    EXPECT_FALSE(std::filesystem::exists(path("profile.tmp")));
    EXPECT_TRUE(std::filesystem::exists(path("settings.tmp.unreadable/inside")));
    EXPECT_EQ(std::filesystem::status(path("save.tmp.unreadable")).type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(readWholeFile(path("profile")), "whole");
    EXPECT_EQ(timesLogged(path("save.tmp") + " was in the way (a pipe is in its place); it is kept as"), 1);
    // The directory and the pipe give one line each. The removed draft gives none.
    EXPECT_EQ(timesLogged("was in the way"), 2);
}

// Both threads go through the same draft name, save.tmp. Without turns, one could rename the draft
// away while the other still writes it, which would show as a logged failure or as a file with
// both letters.
TEST_F(FilesTest, WritersOfOneFileTakeTurns) {
    const auto writeMany = [this](char letter) {
        for (int time = 0; time < 200; ++time)
            replaceFile(path("save"), std::string(1000, letter));
    };
    std::thread first(writeMany, 'a');
    writeMany('b');
    first.join();

    EXPECT_EQ(timesLogged("cannot"), 0);
    const auto content = readWholeFile(path("save"));
    EXPECT_TRUE(content == std::string(1000, 'a') || content == std::string(1000, 'b'));
}

TEST_F(FilesTest, OnlyRegularFilesAreRead) {
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    // Opening a pipe that has no writer could wait forever, and reading /dev/zero would never
    // reach an end, so both have to be turned down before any reading.
    for (const std::string& name : {path("pipe"), dataDirectory(), "/dev/zero"s})
        EXPECT_EQ(readWholeFile(name), std::nullopt) << name;
}

TEST_F(FilesTest, OnlyANameWithNothingBehindItIsMissingAndAnythingElseSaysWhyItCannotBeRead) {
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(path("folder"));
    // A link that leads to itself. The name exists, so this is an obstacle and not a missing file,
    // unlike the dangling link below.
    std::filesystem::create_symlink(path("loop"), path("loop"));
    std::filesystem::create_symlink(path("nowhere"), path("dangling"));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address was zeroed and its last byte is left out of the copy, so the path stays
    // terminated. A path too long for the field would be cut.
    path("socket").copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    for (const auto& [name, problem] : {std::pair{"pipe", "a pipe is in its place"},
                                        {"folder", "a directory is in its place"},
                                        {"loop", "Too many levels of symbolic links"},
                                        {"socket", "No such device or address"}}) {
        const DiskRead read = readFromDisk(path(name));
        EXPECT_EQ(read.content, std::nullopt) << name;
        EXPECT_EQ(read.obstacle, DiskRead::Obstacle::Unreadable) << name;
        EXPECT_EQ(read.problem, problem);
        EXPECT_FALSE(read.isMissing()) << name;
        // Checked first, because two empty identities would also compare equal in the next line.
        ASSERT_TRUE(read.identity) << name;
        EXPECT_EQ(read.identity, fileIdentity(path(name)));
    }
    // Closing the socket does not remove its name from the directory.
    close(socket);
    for (const char* name : {"absent", "dangling"}) {
        EXPECT_TRUE(readFromDisk(path(name)).isMissing()) << name;
        EXPECT_EQ(readFromDisk(path(name)).identity, std::nullopt) << name;
    }

    replaceFile(path("file"), "text");
    const DiskRead read = readFromDisk(path("file"));
    EXPECT_EQ(read.content, "text");
    EXPECT_EQ(read.identity, fileIdentity(path("file")));
    // Replacing puts a new file under the name, so the identity tells a rewritten file from the
    // one that was read even where the text is the same.
    replaceFile(path("file"), "text");
    EXPECT_NE(read.identity, fileIdentity(path("file"))) << "the same text, but another file";
}

TEST_F(FilesTest, AReadThatFailsIsNeitherAMissingFileNorAnUnreadableOne) {
    replaceFile(path("file"), "whole");
    linkToAFileThatFailsToRead(path("failing"));
    // A failure may pass, so it must be told apart from both other answers: a missing file may be
    // written anew, and an unreadable one is set aside.
    const auto failure = [](const DiskRead& read, const std::string& problem) {
        EXPECT_EQ(read.content, std::nullopt) << problem;
        EXPECT_EQ(read.obstacle, DiskRead::Obstacle::Failure) << problem;
        EXPECT_EQ(read.problem, problem);
        EXPECT_FALSE(read.isMissing()) << problem;
    };
    {
        // Holds the descriptors only within this block; the reads that follow need one again.
        const DescriptorsTaken taken;
        failure(readFromDisk(path("file")), "Too many open files");
    }
    const DiskRead failed = readFromDisk(path("failing"));
    failure(failed, "Input/output error");
    EXPECT_EQ(failed.identity, fileIdentity(path("failing"))) << "of the file that the link leads to";
    EXPECT_NE(failed.identity, fileIdentity(path("file")));
    EXPECT_EQ(readFromDisk(path("file")).content, "whole");
}

TEST_F(FilesTest, SearchPathsAreTriedInOrderAndBeforeTheAssetDirectory) {
    std::filesystem::create_directories(path("res/1x"));
    // Each file holds its own relative path, so the text that comes back tells which of them was
    // chosen.
    for (const char* name : {"res/1x/a", "res/a", "a", "res/b", "b", "c"})
        replaceFile(path(name), name);
    Files assets(dataDirectory(), "data");
    // One path ends in a slash and the other does not; both have to work.
    assets.setSearchPaths({"res/1x/", "res"});

    EXPECT_EQ(assets.readAsset("a"), "res/1x/a");
    EXPECT_EQ(assets.readAsset("b"), "res/b");
    EXPECT_EQ(assets.readAsset("c"), "c");
    // An absolute path is taken as it is, or the search would have given the text of res/1x/a.
    EXPECT_EQ(assets.readAsset(path("a")), "a");
    // There is a res/1x, but it is a directory, and only files are found.
    EXPECT_EQ(assets.find("1x"), std::nullopt);
    EXPECT_EQ(assets.writablePath(), "data/");

    missingAssetsFail = false;
    EXPECT_EQ(assets.readAsset("absent"), std::nullopt);
    EXPECT_EQ(timesLogged("absent"), 1);
}

TEST_F(FilesTest, UserDefaultsOutlastTheProcessAndKeepTheirTypes) {
    userDefaults().setBool("sound", false);
    // The key has quotes, a space and a dot in it, so it comes back only if it is escaped when
    // written.
    userDefaults().setInt("1.0 \"beta\"", -7);
    userDefaults().setInt("retyped", 1);
    userDefaults().setBool("retyped", true);
    restartEngine();

    EXPECT_FALSE(userDefaults().getBool("sound", true));
    EXPECT_EQ(userDefaults().getInt("1.0 \"beta\""), -7);
    EXPECT_TRUE(userDefaults().getBool("retyped"));
    // The later bool has replaced the number under this key, so asking for a number gives the
    // fallback.
    EXPECT_EQ(userDefaults().getInt("retyped", 5), 5);
    EXPECT_TRUE(userDefaults().getBool("absent", true));
}

TEST_F(FilesTest, DamagedUserDefaultsAreSetAsideAndGiveTheFallbackAndTheirFileCanBeWrittenAgain) {
    struct Damage {
        std::string text;
        bool setAside;
    };
    // The empty file holds nothing to keep, so it gives the fallback without a copy or a log line.
    // The others are cut short, not an object, or not text, and each is kept.
    for (const auto& [text, setAside] : {Damage{""s, false},
                                         {R"({"bg11": true, "skin2": true, "backgro)"s, true},
                                         {"[3]"s, true},
                                         {"\0\xff"s, true}}) {
        SCOPED_TRACE(text);
        FileWriter writer;
        replaceFile(path("defaults"), text);
        UserDefaults defaults(path("defaults"), writer);
        EXPECT_EQ(defaults.getInt("days", 9), 9);
        EXPECT_TRUE(defaults.isKept());
        EXPECT_EQ(readWholeFile(path("defaults.unreadable")), setAside ? std::optional(text) : std::nullopt);
        EXPECT_EQ(timesLogged(path("defaults") + " cannot be read; it is kept as " + path("defaults.unreadable")),
                  setAside ? 1 : 0);
        defaults.setInt("days", 4);
        writer.flush();
        // Loads the file afresh, so the 4 has to come from the disk and not from the memory of the
        // first object. The flush before it is what puts it there.
        EXPECT_EQ(UserDefaults(path("defaults"), writer).getInt("days"), 4);
        removeFile(path("defaults.unreadable"));
        clearLog();
    }
}

TEST_F(FilesTest, UserDefaultsOfATypeThatTheGameNeverWritesAreReadWithoutItAndKeptBeforeTheFirstSaveReplacesThem) {
    const std::string file = path("defaults");
    const std::string copy = file + ".unreadable";
    // Each holds "days" in another wrong form: a string, a fraction, a number above the largest
    // 32-bit int of 2147483647, null, an array and an object.
    for (const std::string& text : {R"({"bg11": true, "days": "3"})"s, R"({"days": 2.5})"s, R"({"days": 3000000000})"s,
                                    R"({"days": null})"s, R"({"days": [3]})"s, R"({"days": {"collected": 3}})"s}) {
        SCOPED_TRACE(text);
        clearLog();
        replaceFile(file, text);
        FileWriter writer;
        UserDefaults defaults(file, writer);
        EXPECT_EQ(defaults.getInt("days", 9), 9);
        EXPECT_EQ(readWholeFile(file), text) << "it stays in its place until a save replaces it";
        EXPECT_EQ(readWholeFile(copy), text);
        EXPECT_EQ(timesLogged(file + R"( holds "days" in a form that the game does not write; it is kept as )" + copy),
                  1);
        // Nothing has been saved yet, so the odd file is still in its place and is met a second
        // time.
        static_cast<void>(UserDefaults(file, writer));
        EXPECT_FALSE(std::filesystem::exists(path("defaults.2.unreadable"))) << "a second load keeps no second copy";
        EXPECT_EQ(timesLogged("in a form that"), 1) << "nor says so again";

        defaults.setInt("days", 4);
        ASSERT_TRUE(writer.flush());
        // The save has replaced the file, so the copy is now the one place where the odd value
        // survives.
        EXPECT_EQ(readWholeFile(copy), text);
        EXPECT_EQ(UserDefaults(file, writer).getInt("days"), 4);
        removeFile(copy);
    }

    // What the game writes is no damage, nor is a missing member.
    clearLog();
    // The lowest value of a 32-bit int is still in range and must not be taken for an odd form.
    replaceFile(file, R"({"sound": false, "days": -2147483648})");
    EXPECT_EQ(UserDefaults(file, fileWriter()).getInt("days"), -2147483648);
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_EQ(timesLogged("in a form that"), 0);
}

TEST_F(FilesTest, UserDefaultsWhoseReadFailsAreLeftAloneAndWhatIsUnreadableIsSetAside) {
    const std::string stored = R"({"bg11": true, "ConsecutiveDayCount": 1})";
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        // Opening is part of the case because the descriptors may be taken only during the load;
        // the checks that follow need them.
        std::function<UserDefaults(const std::string&, FileWriter&)> open;
        const char* logged;
    };
    const auto plain = [](const std::string& file, FileWriter& writer) { return UserDefaults(file, writer); };
    const Case cases[] = {
        {"every descriptor taken", [&](const std::string& file) { replaceFile(file, stored); },
         [](const std::string& file, FileWriter& writer) {
             // Lives until the result has been built, so the load itself finds no descriptor, and
             // they are free again once this returns.
             const DescriptorsTaken taken;
             return UserDefaults(file, writer);
         },
         " cannot be read now (Too many open files); the game goes on without it, and writes nothing over it"},
        {"a fault of the disk", linkToAFileThatFailsToRead, plain, " cannot be read now (Input/output error)"},
        {"a directory", [](const std::string& file) { std::filesystem::create_directory(file); }, plain,
         " cannot be read (a directory is in its place); it is kept as "},
    };
    for (const Case& failing : cases) {
        SCOPED_TRACE(failing.name);
        logProblem("before any descriptor is taken");
        const std::string file = path(failing.name);
        failing.make(file);
        const auto before = fileIdentity(file);
        FileWriter writer;
        UserDefaults defaults = failing.open(file, writer);
        EXPECT_FALSE(defaults.getBool("bg11"));
        EXPECT_EQ(timesLogged(file + failing.logged), 1);

        defaults.setInt("ConsecutiveDayCount", 0);
        defaults.saveAgain();
        // True also where nothing may be written: the change is not handed over, so no write is
        // left waiting.
        EXPECT_TRUE(writer.flush());
        const bool setAside = std::filesystem::exists(file + ".unreadable");
        EXPECT_EQ(defaults.isKept(), setAside);
        if (setAside) {
            EXPECT_EQ(UserDefaults(file, writer).getInt("ConsecutiveDayCount", 9), 0) << "written anew";
        } else {
            EXPECT_EQ(fileIdentity(file), before) << "nothing is written over it";
            // Starts as the wrong answer, so a callback that is never run fails the check as well.
            bool saved = true;
            defaults.afterSaving([&](bool landed) { saved = landed; });
            // The answer comes through the main thread's queue, so it is not there until that has
            // run.
            runMainThreadQueue();
            EXPECT_FALSE(saved);
        }
    }
}

TEST_F(FilesTest, AUserDefaultThatCouldNotBeWrittenIsWrittenOnceThereIsRoom) {
    UserDefaults defaults(path("defaults"), fileWriter());
    withFullDisk([&] {
        defaults.setInt("days", 4);
        EXPECT_FALSE(fileWriter().flush());
    });
    // The value is already 4 in memory, but the file never received it, so setting it again must
    // not end with nothing written.
    defaults.setInt("days", 4);
    EXPECT_TRUE(fileWriter().flush());
    EXPECT_THAT(readWholeFile(path("defaults")), testing::Optional(testing::HasSubstr(R"("days": 4)")));
}

/// Holds every write at its start until it is let through, fails the first few, and always those of some files, as a
/// full disk would, refuses those of some files after that as a directory in their place would, and notes what was
/// written.
class Gate {
public:
    explicit Gate(int failures = 0, std::set<std::string> blocked = {}, std::set<std::string> refused = {})
        : failuresLeft_(failures), blocked_(std::move(blocked)), refused_(std::move(refused)) {}

    // The function keeps a pointer to the gate, so the gate has to outlive the writer. The tests
    // declare the gate first, which destroys it last.
    FileWriter::Replace replace() {
        return [this](const std::string& path, std::string_view content) {
            std::unique_lock lock(mutex_);
            // Counted before the wait, so waitForWrites returns while the write is still held and
            // the test can act in between.
            ++entered_;
            changed_.notify_all();
            changed_.wait(lock, [this] { return passes_ > 0; });
            --passes_;
            // Refusal is decided ahead of blocking. With one failure and "defaults" blocked, its
            // first try is refused and the second is blocked.
            if (failuresLeft_ > 0 || refused_.contains(path)) {
                failuresLeft_ = std::max(failuresLeft_ - 1, 0);
                return Replaced{.outcome = Replaced::Outcome::Refused, .problem = "No space left on device"};
            }
            if (blocked_.contains(path))
                return Replaced{.outcome = Replaced::Outcome::Blocked, .problem = "Is a directory"};
            // File and text are joined by a space, and Moments splits them at the first one, so
            // the file names used here must not contain any.
            written_.push_back(path + " " + std::string(content));
            return Replaced{};
        };
    }

    /// Until that many writes have begun.
    void waitForWrites(int count = 1) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return entered_ >= count; });
    }

    // Passes add up and may be given before a write arrives; each write uses up one.
    void letThrough(int count) {
        const std::scoped_lock lock(mutex_);
        passes_ += count;
        changed_.notify_all();
    }
    // Half of the largest int, as a test may open the gate twice: 1073741823 twice is 2147483646,
    // which still fits.
    void open() { letThrough(std::numeric_limits<int>::max() / 2); }

    int begun() const {
        const std::scoped_lock lock(mutex_);
        return entered_;
    }
    std::vector<std::string> written() const {
        const std::scoped_lock lock(mutex_);
        return written_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    // Counts tries and not successes, so a write that fails twice and then lands counts as three.
    int entered_ = 0;
    int passes_ = 0;
    int failuresLeft_;
    std::set<std::string> blocked_;
    std::set<std::string> refused_;
    std::vector<std::string> written_;
};

/// What was handed over to a writer, moment by moment, and what its writes left on disk.
class Moments {
public:
    explicit Moments(FileWriter& writer) : writer_(writer) {}

    void handOver(const std::string& file, const std::string& text) {
        writer_.write(file, text);
        // Each moment is a full copy of the one before with a single file changed, so the list
        // holds every state that the disk may be found in.
        moments_.push_back(moments_.back());
        moments_.back()[file] = text;
    }

    /// After each of the writes, the disk holds one of the moments, and after the last, the last moment.
    void expectOnDiskAfter(const std::vector<std::string>& written) const {
        // Replays the writes in order on an empty disk, comparing the state after each one, as a
        // kill could come between any two.
        Disk disk;
        for (const auto& write : written) {
            const auto gap = write.find(' ');
            disk[write.substr(0, gap)] = write.substr(gap + 1);
            EXPECT_THAT(moments_, testing::Contains(disk)) << "after " << write;
        }
        EXPECT_EQ(disk, moments_.back());
    }

private:
    using Disk = std::map<std::string, std::string>;

    FileWriter& writer_;
    // Begins with one moment, the empty disk, so that back() is valid at the first hand-over.
    std::vector<Disk> moments_{{}};
};

TEST_F(FilesTest, AfterAKillAtAnyWriteTheDiskHoldsWhatWasHandedOverUpToSomeMoment) {
    Gate gate;
    FileWriter writer(gate.replace());
    Moments moments(writer);
    const auto handOver = [&](const std::string& file, const std::string& text) { moments.handOver(file, text); };

    handOver("save", "playing");
    // The first write is now under way and can no longer merge with the later text of the same
    // file.
    gate.waitForWrites();
    // The saved game is cleared, the win is paid, the save is cleared again on going to the background, and the
    // profile changes twice more: only the last two may merge.
    for (const auto& [file, text] : {std::pair{"save", "cleared"},
                                     {"profile", "paid"},
                                     {"save", "cleared again"},
                                     {"profile", "spent"},
                                     {"profile", "spent twice"}})
        handOver(file, text);

    EXPECT_EQ(writer.read("save"), "cleared again");
    EXPECT_EQ(writer.read("profile"), "spent twice");
    EXPECT_EQ(writer.read(path("nothing")), std::nullopt);

    gate.open();
    writer.flush();
    const auto written = gate.written();
    // Had the two clearings merged into the later one, the disk would for a while have held
    // "playing" next to "paid", which was true at no moment. The last two texts of the profile
    // have nothing between them, so one write does for both.
    EXPECT_THAT(written, testing::ElementsAre("save playing", "save cleared", "profile paid", "save cleared again",
                                              "profile spent twice"));
    // A kill after any write finds the disk as it was at some moment of the run.
    moments.expectOnDiskAfter(written);
}

TEST_F(FilesTest, AWriteThatFailsIsTriedAgainAheadOfEverythingHandedOverSince) {
    for (const int failures : {1, 2, 5}) {
        SCOPED_TRACE(testing::Message() << failures << " failed writes");
        Gate gate(failures);
        FileWriter writer(gate.replace());
        Moments moments(writer);
        // The daily reward moves the streak on and pays; a video pays too.
        moments.handOver("defaults", "streak 2");
        gate.waitForWrites();
        moments.handOver("profile", "paid 200");
        moments.handOver("profile", "paid 250");
        // Lets just the first try through, which fails; the gate then holds the second.
        gate.letThrough(1);

        // The next try is held at its start.
        gate.waitForWrites(2);
        EXPECT_THAT(gate.written(), testing::IsEmpty());
        EXPECT_FALSE(writer.isIdle());
        EXPECT_EQ(writer.read("defaults"), "streak 2");
        // The player goes on meanwhile, and the saved game is cleared.
        moments.handOver("save", "cleared");
        gate.open();
        // Each flush returns false if the write failed again, so with 5 failures a few rounds are
        // needed, but never more than there are failures.
        for (int flushes = 0; !writer.flush(); ++flushes)
            ASSERT_LT(flushes, failures) << "a flush tries the failed write again";

        const auto written = gate.written();
        EXPECT_THAT(written, testing::ElementsAre("defaults streak 2", "profile paid 250", "save cleared"));
        // Each failure costs one try and three writes land: 5 failures make 8 tries.
        EXPECT_EQ(gate.begun(), failures + 3);
        moments.expectOnDiskAfter(written);
        // One line as the writes begin to fail, and one as they land again.
        EXPECT_EQ(timesLogged("cannot write defaults: No space left on device; the saves wait until it can be"), 1);
        EXPECT_EQ(timesLogged("defaults is written again, and the saves go on"), 1);
        clearLog();
    }
}

TEST_F(FilesTest, AWriteThatFailsIsLoggedAndLandsOnceThereIsRoomWithoutBeingAskedAgain) {
    FileWriter writer;
    writer.write(path("save"), "the old profile");
    writer.flush();
    withFullDisk([&] {
        writer.write(path("save"), "the new profile");
        EXPECT_FALSE(writer.flush());
    });
    EXPECT_EQ(timesLogged("cannot write " + path("save") + ": File too large; the saves wait until it can be"), 1);
    EXPECT_EQ(readWholeFile(path("save")), "the old profile");
    EXPECT_EQ(writer.read(path("save")), "the new profile");

    // Its pause runs out, and it is tried again.
    EXPECT_TRUE(waitUntil([&] { return writer.isIdle(); }));
    EXPECT_EQ(readWholeFile(path("save")), "the new profile");
    EXPECT_EQ(timesLogged("cannot write"), 1) << "one line while the disk refuses";
    EXPECT_EQ(timesLogged(path("save") + " is written again, and the saves go on"), 1);
}

TEST_F(FilesTest, AWriterThatGoesWhileItsWritesFailSaysOnceAFileWhatIsLost) {
    // Saves of two files that take turns, as the streak and its chips do, all wait while the disk refuses.
    for (const int turns : {1, 10, 100}) {
        SCOPED_TRACE(testing::Message() << turns << " turns");
        int toldLost = 0;
        {
            // More failures than the test can use up, so nothing lands before the writer goes.
            Gate gate(std::numeric_limits<int>::max());
            gate.open();
            FileWriter writer(gate.replace(), {}, [&toldLost] { ++toldLost; });
            for (int turn = 1; turn <= turns; ++turn) {
                writer.write("defaults", "streak " + std::to_string(turn));
                writer.write("profile", "paid " + std::to_string(turn));
            }
            EXPECT_FALSE(writer.flush());
        }
        // Checked after the block, since the writer reports the loss as it is destroyed. It names
        // each file once, however many turns were waiting.
        EXPECT_EQ(timesLogged("lost what was last saved of defaults: it could not be written"), 1);
        EXPECT_EQ(timesLogged("lost what was last saved of profile: it could not be written"), 1);
        EXPECT_EQ(timesLogged("lost what"), 2);
        // The callback comes once for the writer and not once for each file.
        EXPECT_EQ(toldLost, 1);
        clearLog();
    }
}

TEST_F(FilesTest, WhoeverWaitsForAFileIsToldOnceItsNewestTextLands) {
    Gate gate;
    FileWriter writer(gate.replace());
    std::vector<std::string> told;
    const auto waitFor = [&](const std::string& file) {
        writer.afterWriting(file,
                            [&told, file](bool landed) { told.push_back(file + (landed ? " landed" : " lost")); });
    };
    writer.write("a", "1");
    gate.waitForWrites();
    writer.write("b", "1");
    EXPECT_EQ(writer.pending("a"), "1") << "being written";
    EXPECT_EQ(writer.pending("b"), "1") << "waiting";
    EXPECT_EQ(writer.pending("c"), std::nullopt);

    waitFor("a");
    waitFor("b");
    waitFor("c");
    // Nothing is under way for c, so its callback runs at once, while a is held at the gate and b
    // is queued behind it.
    EXPECT_THAT(told, testing::ElementsAre("c landed")) << "nothing of it waits";
    // Replaces the text of b that has not been started. Whoever asked about b before this is told
    // when "2" lands, and "1" is never written.
    writer.write("b", "2");
    gate.open();
    writer.flush();
    EXPECT_THAT(told, testing::ElementsAre("c landed", "a landed", "b landed"));
    EXPECT_THAT(gate.written(), testing::ElementsAre("a 1", "b 2"));
    EXPECT_EQ(writer.pending("a"), std::nullopt);
}

TEST_F(FilesTest, AFileWhoseOwnPlaceRefusesItIsLeftAloneAndHoldsBackNoOther) {
    Gate gate(0, {"defaults"});
    FileWriter writer(gate.replace());
    std::vector<bool> told;
    // The daily reward moves the streak on; its chips wait until the streak has landed.
    writer.write("defaults", "streak 2");
    writer.afterWriting("defaults", [&](bool landed) { told.push_back(landed); });
    writer.write("profile", "bought");
    // By the time this one's turn comes, the file has been found blocked, so it is dropped without
    // a try.
    writer.write("defaults", "streak 3");
    writer.write("save", "cleared");
    gate.open();

    // True although the streak was not saved: a file that is left alone no longer counts as
    // waiting.
    EXPECT_TRUE(writer.flush());
    EXPECT_THAT(gate.written(), testing::ElementsAre("profile bought", "save cleared"));
    EXPECT_THAT(told, testing::ElementsAre(false)) << "its chips are never paid";
    EXPECT_TRUE(writer.leavesAlone("defaults"));
    EXPECT_FALSE(writer.leavesAlone("profile"));

    writer.write("defaults", "streak 4");
    writer.afterWriting("defaults", [&](bool landed) { told.push_back(landed); });
    writer.write("profile", "spent");
    EXPECT_TRUE(writer.flush());
    EXPECT_THAT(gate.written(), testing::ElementsAre("profile bought", "save cleared", "profile spent"));
    EXPECT_THAT(told, testing::ElementsAre(false, false));
    // One try for "defaults" and three for the writes that landed; streak 3 and streak 4 never
    // reached the gate.
    EXPECT_EQ(gate.begun(), 4) << "it is tried once";
    EXPECT_EQ(timesLogged("cannot write defaults: Is a directory; nothing more is saved in it until the game ends"), 1);
}

TEST_F(FilesTest, AFileLeftAloneAfterTheDiskRefusedItTakesTheRefusalAlongAndHoldsBackNoOther) {
    // The disk refuses the streak, which is then found blocked as it is tried again, or left alone by the game as it
    // waits or as it is tried again: the disk has refused none of the others.
    enum class Then { Blocked, LeftAloneWaiting, LeftAloneBeingTried };
    for (const Then then : {Then::Blocked, Then::LeftAloneWaiting, Then::LeftAloneBeingTried}) {
        SCOPED_TRACE(static_cast<int>(then));
        const bool blocked = then == Then::Blocked;
        // In the first case the disk fails once and the file then turns out blocked. In the other
        // two it is refused at every try, so only leaveAlone can free the queue.
        Gate gate(blocked ? 1 : 0, {blocked ? "defaults" : ""}, {blocked ? "" : "defaults"});
        std::vector<bool> told;
        {
            FileWriter writer(gate.replace());
            writer.write("defaults", "streak 2");
            if (then == Then::LeftAloneWaiting) {
                gate.open();
                EXPECT_FALSE(writer.flush());
            } else {
                gate.letThrough(1);
                // Held as it is tried again after its pause.
                gate.waitForWrites(2);
            }
            if (!blocked)
                writer.leaveAlone("defaults");
            writer.write("profile", "paid 200");
            writer.afterWriting("profile", [&](bool landed) { told.push_back(landed); });
            gate.open();
            EXPECT_TRUE(writer.flush());
        }
        EXPECT_THAT(gate.written(), testing::ElementsAre("profile paid 200"));
        EXPECT_THAT(told, testing::ElementsAre(true));
        EXPECT_EQ(timesLogged("is written again"), 0) << "it was never refused";
        // Read after the writer has gone: a file left alone is not reported as lost at the end
        // either.
        EXPECT_EQ(timesLogged("lost what"), 0);
        clearLog();
    }
}

TEST_F(FilesTest, AWriterThatGoesWritesWhatWaits) {
    {
        // Never flushed. Leaving the block destroys the writer, which has to put the newest text
        // of both files on disk before it is gone.
        FileWriter writer;
        for (int version = 1; version <= 100; ++version)
            writer.write(path("save"), std::to_string(version));
        writer.write(path("other"), "last");
    }
    EXPECT_EQ(readWholeFile(path("save")), "100");
    EXPECT_EQ(readWholeFile(path("other")), "last");
    EXPECT_EQ(timesLogged("cannot"), 0);
}

} // namespace
} // namespace solitaire
