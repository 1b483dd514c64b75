// The test programs' entry. They leave the user's home and /tmp as they found them: what the sound server, the GL
// driver and the window system's libraries keep below a home goes into one of the build's own, which has no session
// bus.

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void moveIntoTheBuildsHome() {
    const std::filesystem::path home = TEST_HOME;
    // The sound server's client wants its runtime directory private, as a login session's is.
    const std::filesystem::path runtime = home / "run";
    std::filesystem::create_directories(runtime);
    ::chmod(runtime.c_str(), 0700);
    setenv("HOME", home.c_str(), true);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), true);
    setenv("XDG_CACHE_HOME", (home / ".cache").c_str(), true);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), true);
    // A session bus that is not running, rather than none: with none, the window system's libraries fork to start one,
    // and a child forked from a process of many threads under the sanitizers can hang on a lock that another held.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (runtime / "bus").string()).c_str(), true);
}

} // namespace

int main(int argc, char** argv) {
    // Before any thread starts, since the environment is not safe to change beside one.
    moveIntoTheBuildsHome();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
