// Writes a PNG of every screen and popup. The same flags always give the same pictures.
#include "core/nameutils.h"
#include "screenshots/shots.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace solitaire {
namespace {

// What the command line asks for; the initial values double as the defaults, and an empty names
// means every shot.
struct Order {
    Look look;
    std::filesystem::path directory = "screenshots";
    std::vector<std::string> names;
};

void declare(CLI::App& parser, Order& order, const std::vector<Shot>& shots) {
    Look& look = order.look;
    std::vector<std::string> names;
    names.reserve(shots.size());
    for (const Shot& shot : shots)
        names.push_back(shot.name);
    // The options write straight into order, and this callback keeps a reference to its look, so
    // order must outlive the parsing.
    const auto setSize = [&look](const std::pair<int, int>& size) { look.size = {size.first, size.second}; };

    // Has to come before the options, which take over these defaults when they are added. Help
    // then shows each variable's initial value; --size goes through a callback, so its default is
    // spelled out in its description.
    parser.option_defaults()->always_capture_default();
    parser.add_option("--language", look.language, "The device's language")
        ->check(CLI::IsMember(std::vector<std::string>(languageCodes.begin(), languageCodes.end())));
    // 720x1280 is split at the x into 720 and 1280, and the range applies to each number.
    parser.add_option_function<std::pair<int, int>>("--size", setSize, "In pixels (default: 540x960)")
        ->type_name("WxH")
        ->delimiter('x')
        ->check(CLI::Range(100, 8192));
    parser.add_option("--theme", look.theme, "The colour theme")->check(CLI::Range(0, 3));
    parser.add_option("--deck", look.deck, "The cards")->check(CLI::Range(1, nameutils::deckCount));
    parser.add_option("--background", look.background, "The picture of table-picture")
        ->check(CLI::Range(1, nameutils::backgroundCount - 1));
    parser.add_option("--out", order.directory, "Where the pictures go")->type_name("DIR");
    // An unknown name is rejected while parsing, before any picture is taken.
    parser.add_option("shots", order.names, "Only these (default: all)")->check(CLI::IsMember(names));
}

void take(const Shot& shot, const Order& order) {
    // The path converts to std::string implicitly, which works where native paths use char, as on
    // Linux.
    const std::string path = order.directory / (shot.name + ".png");
    // Flushed before the game starts, so if a shot crashes or reports a failure, the last path
    // printed tells which one it was.
    std::cout << path << std::endl;
    // Each shot gets its own Stage, so its steps start from a newly launched game.
    Stage stage(order.look);
    shot.arrange(stage);
    stage.saveScreenshot(path);
}

} // namespace
} // namespace solitaire

int main(int count, char** arguments) {
    using namespace solitaire;
    const std::vector<Shot> shots = allShots();
    Order order;
    CLI::App parser("Writes a picture of every screen and popup. Fails if a frame or a glyph is missing.");
    declare(parser, order, shots);
    // On a bad argument or --help this macro returns from main.
    CLI11_PARSE(parser, count, arguments);

    std::error_code reportedWhenSaving;
    // The overload with an error code doesn't throw when the directory can't be made.
    std::filesystem::create_directories(order.directory, reportedWhenSaving);
    // Goes by the order of the list, not of the arguments: "store menu" takes menu first, and a
    // name given twice still gives one picture.
    for (const Shot& shot : shots)
        if (order.names.empty() || std::ranges::count(order.names, shot.name) > 0)
            take(shot, order);
    // The harness reports what is missing as it does in a test.
    return testing::UnitTest::GetInstance()->Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
