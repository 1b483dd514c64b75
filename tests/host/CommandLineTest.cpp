#include "host/desktop/CommandLine.h"

#include "support/ScopedVariable.h"

#include <gtest/gtest.h>

namespace solitaire {
namespace {

Flags parse(std::vector<const char*> words) {
    words.insert(words.begin(), "solitaire");
    return std::get<Flags>(parseCommandLine(static_cast<int>(words.size()), words.data()));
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

TEST(CommandLineTest, ProgressIsKeptInTheXdgDataDirectory) {
    const ScopedVariable home("HOME", "/home/ada");
    const std::string belowHome = "/home/ada/.local/share/solitaire";
    const std::pair<const char*, std::string> cases[]{
        {"/data", "/data/solitaire"}, {nullptr, belowHome}, {"", belowHome}, {"relative", belowHome}};
    for (const auto& [base, expected] : cases) {
        const ScopedVariable xdg("XDG_DATA_HOME", base);
        EXPECT_EQ(parse({}).dataDirectory, expected);
    }
}

} // namespace
} // namespace solitaire
