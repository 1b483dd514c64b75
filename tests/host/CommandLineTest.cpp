/*
 * Hands word lists to the parser as a shell would and checks the flags or the refusal that come
 * back. The cases share one helper that puts the program's name in front; one wrapper takes the
 * flags out of the result, the other pairs the exit status with the lines logged during the parse.
 * The data directory also depends on environment variables, which its test sets for its own
 * duration.
 */
#include "host/desktop/CommandLine.h"

#include "engine/base/Log.h"
#include "support/ScopedVariable.h"

#include <gmock/gmock.h>

namespace solitaire {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::variant<Flags, ExitStatus> parseWords(std::vector<const char*> words) {
    words.insert(words.begin(), "solitaire");
    return parseCommandLine(static_cast<int>(words.size()), words.data());
}

Flags parse(std::vector<const char*> words) {
    // Throws std::bad_variant_access when the words are refused, so a test of valid flags fails
    // here.
    return std::get<Flags>(parseWords(std::move(words)));
}

struct Refusal {
    int status = 0;
    std::vector<std::string> lines;
};

Refusal refuse(std::vector<const char*> words) {
    Refusal refusal;
    setLogSink([&refusal](LogLevel, std::string_view line) { refusal.lines.emplace_back(line); });
    const auto parsed = parseWords(std::move(words));
    // The sink refers to the local refusal, so it has to go before this function returns.
    setLogSink({});
    if (const auto* status = std::get_if<ExitStatus>(&parsed))
        refusal.status = status->code;
    return refusal;
}

TEST(CommandLineTest, EveryFlagReachesItsSetting) {
    const Flags flags = parse({"--size", "720x1280", "--data-dir", "my games", "--deal-host", "deals.test:8443",
                               "--time-host=time.test", "--offline", "--verbose"});
    EXPECT_TRUE(flags.windowSize == (PixelSize{720, 1280}));
    EXPECT_EQ(flags.dataDirectory, "my games");
    EXPECT_EQ(flags.network.dealHost, "deals.test:8443");
    EXPECT_EQ(flags.network.timeHost, "time.test");
    EXPECT_TRUE(flags.network.offline);
    EXPECT_TRUE(flags.verbose);
}

TEST(CommandLineTest, AWindowIsOfAShapeThatEveryScreenLaysOutIn) {
    // From a tall phone's 9:20 to 3:5, both included.
    for (const char* size : {"540x960", "720x1280", "1080x2340", "1080x2400", "450x1000", "600x1000"})
        EXPECT_TRUE(parse({"--size", size}).windowSize) << size;
    // The bounds are missed by one pixel at a height of 1000, where 9:20 gives 450 and 3:5 gives
    // 600.
    for (const char* size : {"1280x720", "960x960", "720x1080", "601x1000", "449x1000", "540x1350"}) {
        const Refusal refusal = refuse({"--size", size});
        EXPECT_EQ(refusal.status, 2) << size;
        EXPECT_THAT(refusal.lines,
                    ElementsAre(HasSubstr("--size: the game lays out in windows from 9:20 to 3:5, width to height")))
            << size;
    }
}

TEST(CommandLineTest, ProgressIsKeptInTheXdgDataDirectory) {
    const ScopedVariable home("HOME", "/home/ada");
    const std::string belowHome = "/home/ada/.local/share/solitaire";
    // An empty or relative base counts as none and falls back to the home directory.
    const std::pair<const char*, std::string> cases[]{
        {"/data", "/data/solitaire"}, {nullptr, belowHome}, {"", belowHome}, {"relative", belowHome}};
    for (const auto& [base, expected] : cases) {
        const ScopedVariable xdg("XDG_DATA_HOME", base);
        EXPECT_EQ(parse({}).dataDirectory, expected);
    }
}

} // namespace
} // namespace solitaire
