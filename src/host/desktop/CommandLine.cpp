/*
 * Turns the arguments into flags, or into an exit status after something has been printed.
 * Defaults go into the flags first, and the parser then overwrites what the arguments name. Each
 * check sees an option's text before it is stored, and its complaint comes back as a parse error
 * that ends in one logged line.
 */
#include "host/desktop/CommandLine.h"

#include "app/ResourceSet.h"
#include "engine/base/Log.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <sstream>

namespace solitaire {
namespace {

constexpr ExitStatus badUsage{2};
constexpr int smallestSide = 100;
constexpr int largestSide = 8192;

std::optional<PixelSize> parseSize(const std::string& text) {
    const auto fits = [](int side) { return side >= smallestSide && side <= largestSide; };
    PixelSize size;
    char times = 0;
    std::istringstream in(text);
    in >> std::noskipws >> size.width >> times >> size.height;
    // The height must run into the end of the text, so `540x960px` fails at the `p`. Spaces are
    // not skipped, so `540 x 960` fails too, and a number too large for an `int` sets the fail
    // bit.
    if (in.fail() || !in.eof() || times != 'x' || !fits(size.width) || !fits(size.height))
        return std::nullopt;
    return size;
}

std::string ratio(Aspect aspect) {
    return std::to_string(aspect.width) + ":" + std::to_string(aspect.height);
}

std::string shapesThatLayOut() {
    return "from " + ratio(tallestFrame) + " to " + ratio(widestFrame) + ", width to height";
}

// The checks answer with their complaint, or with nothing.

std::string checkSize(const std::string& text) {
    const std::optional<PixelSize> size = parseSize(text);
    if (!size)
        return "expected a size such as 540x960, each side from " + std::to_string(smallestSide) + " to " +
               std::to_string(largestSide);
    // Both sides may be in range while the shape is not, so the shape has a complaint of its own.
    if (!laysOut(*size))
        return "the game lays out in windows " + shapesThatLayOut() + ", such as 540x960 or 1080x2340";
    return {};
}

std::string checkHost(const std::string& text) {
    const bool isBare = !text.empty() && text.find_first_of("/\\?#@ \t\n") == std::string::npos;
    return isBare ? "" : "expected a host such as example.com or example.com:8443";
}

std::string checkDirectory(const std::string& text) {
    return text.empty() ? "expected a directory" : "";
}

/// Empty when the user has no home.
std::string xdgDataDirectory() {
    // A relative path counts as unset, as the XDG rules ask, and the home directory is tried next.
    if (const char* base = std::getenv("XDG_DATA_HOME"); base && *base == '/')
        return std::string(base) + "/solitaire";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/solitaire";
    return {};
}

// The parser keeps references into `flags`, so `flags` must stay in place until the parse is over.
void declare(CLI::App& parser, Flags& flags) {
    // `checkSize` has parsed the same text before this runs, so a value comes out here. Without
    // the flag the size stays unset.
    const auto setSize = [&flags](const std::string& text) { flags.windowSize = parseSize(text); };
    parser.add_option_function<std::string>("--size", setSize, "The window's size in pixels, " + shapesThatLayOut())
        ->type_name("WxH")
        ->check(checkSize);
    const char* dataDirectoryHelp =
        "Where progress is kept (default: $XDG_DATA_HOME/solitaire, or ~/.local/share/solitaire)";
    parser.add_option("--data-dir", flags.dataDirectory, dataDirectoryHelp)->type_name("DIR")->check(checkDirectory);
    parser.add_option("--deal-host", flags.network.dealHost, "The server of Winning Deal games (default: built in)")
        ->type_name("HOST")
        ->check(checkHost);
    parser.add_option("--time-host", flags.network.timeHost, "The daily reward's time service (default: built in)")
        ->type_name("HOST")
        ->check(checkHost);
    parser.add_flag("--offline", flags.network.offline, "Play as if there were no connection");
    parser.add_flag("--verbose", flags.verbose, "Print the log, and not only problems");
    parser.set_version_flag("--version", "Solitaire " SOLITAIRE_VERSION, "Print the version and exit");
}

} // namespace

std::variant<Flags, ExitStatus> parseCommandLine(int count, const char* const* arguments) {
    Flags flags;
    flags.dataDirectory = xdgDataDirectory();

    CLI::App parser("Klondike solitaire. Drag or click the cards; Escape goes back.", "solitaire");
    declare(parser, flags);
    try {
        parser.parse(count, arguments);
    } catch (const CLI::Success& helpOrVersion) {
        // `Success` derives from `ParseError`, so it has to be caught first. `exit` prints the
        // help or the version and returns 0.
        return ExitStatus{parser.exit(helpOrVersion)};
    } catch (const CLI::ParseError& error) {
        logProblem("%s (see --help)", error.what());
        return badUsage;
    }

    // Tested only after the parse, since `--data-dir` can supply what the environment lacks, and
    // `--help` has to work without a home.
    if (flags.dataDirectory.empty()) {
        logProblem("nowhere to keep progress: set HOME, or name a directory with --data-dir");
        return badUsage;
    }
    return flags;
}

} // namespace solitaire
