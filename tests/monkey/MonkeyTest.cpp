// For a long run, or to repeat a failure:
//
//     MONKEY_SEED=7 MONKEY_EVENTS=250000 TMPDIR=/dev/shm build/sanitize/tests/monkey_tests
//
// MONKEY_PICTURE names a PNG file that gets the screen as the monkey left it.
#include "Monkey.h"

#include <cstdlib>
#include <iostream>

namespace solitaire {
namespace {

/// The monkey goes on until it has been everywhere, which takes it a fraction of this.
constexpr long patience = 200'000;
constexpr long eventsPerReport = 25'000;

long setting(const char* variable, long fallback) {
    const char* text = std::getenv(variable);
    return text ? std::strtol(text, nullptr, 10) : fallback;
}

std::set<std::string> without(std::set<std::string> names, const std::map<std::string, int>& met) {
    std::erase_if(names, [&](const std::string& name) { return met.contains(name); });
    return names;
}

void print(std::string_view title, const std::map<std::string, int>& counts) {
    std::cout << counts.size() << ' ' << title << ':';
    for (const auto& [name, count] : counts)
        std::cout << " [" << name << ' ' << count << ']';
    std::cout << '\n';
}

using MonkeyTest = GameTest;

TEST_F(MonkeyTest, GetsEverywhereAndBreaksNothing) {
    const long seed = setting("MONKEY_SEED", 1);
    const long leastEvents = setting("MONKEY_EVENTS", 3'000);
    Monkey monkey(*this, static_cast<std::uint32_t>(seed));
    const auto unseen = [&] { return without(Sights::all(), monkey.sights().seen()); };
    const auto unbooked = [&] { return without(Ledger::kindsOfEntry(), monkey.ledger().entries()); };

    long events = 0;
    const auto hasMoreToFind = [&] { return events < patience && !(unseen().empty() && unbooked().empty()); };
    for (; !HasFailure() && (events < leastEvents || hasMoreToFind()); ++events) {
        monkey.act();
        if (events % eventsPerReport == 0 && events > 0)
            std::cout << events << " events so far" << std::endl;
    }

    std::cout << events << " events with seed " << seed << '\n';
    print("screens and popups", monkey.sights().seen());
    print("kinds of payment", monkey.ledger().entries());
    if (const char* path = std::getenv("MONKEY_PICTURE"))
        saveScreenshot(path);
    if (HasFailure()) {
        std::cout << "The last events:\n";
        for (const std::string& event : monkey.trail())
            std::cout << "    " << event << '\n';
        return;
    }
    EXPECT_THAT(unseen(), testing::IsEmpty());
    EXPECT_THAT(unbooked(), testing::IsEmpty());
}

} // namespace
} // namespace solitaire
