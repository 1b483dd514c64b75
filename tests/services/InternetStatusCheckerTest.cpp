/*
 * Drives the connectivity checker with hand-picked frame lengths while the fake host counts the
 * checks and supplies the answer. Observers are told of a "no" and of an unknown state, but not of
 * a "yes".
 */
#include "services/InternetStatusChecker.h"

#include "support/EngineHarness.h"

namespace solitaire {
namespace {

struct FailureCounter : InternetObserver {
    void update() override { ++failures; }

    int failures = 0;
};

using InternetStatusCheckerTest = EngineTest;

TEST_F(InternetStatusCheckerTest, ChecksOnceMoreThanFourSecondsHavePassedAndDropsTheRest) {
    InternetStatusChecker::getInstance();
    const auto checksAfter = [&](float seconds) {
        step(seconds);
        return fakeHost.connectivityChecks;
    };

    // Exactly 4 s is not enough; 4.5 s triggers a check and the spare 0.5 s is dropped, so the
    // next 4 s trigger nothing. The 9 s frame then brings the total to 13 s, yet causes one check,
    // not three.
    EXPECT_EQ(checksAfter(4), 0);
    EXPECT_EQ(checksAfter(0.5f), 1);
    EXPECT_EQ(checksAfter(4), 1);
    EXPECT_EQ(checksAfter(9), 2);
    EXPECT_EQ(checksAfter(0.5f), 2);
}

TEST_F(InternetStatusCheckerTest, ObserversHearOnlyOfFailedChecks) {
    FailureCounter counter;
    InternetStatusChecker::getInstance().attach(counter);

    step(5);
    EXPECT_EQ(counter.failures, 0);
    EXPECT_EQ(timesLogged("HIC is connected: 1"), 1);

    fakeHost.connected = false;
    step(5);
    EXPECT_EQ(counter.failures, 1);
    EXPECT_EQ(timesLogged("HIC is connected: 0"), 1);

    fakeHost.connected = std::nullopt;
    step(5);
    EXPECT_EQ(counter.failures, 2);
    EXPECT_EQ(timesLogged("HIC is connected"), 2);
}

} // namespace
} // namespace solitaire
