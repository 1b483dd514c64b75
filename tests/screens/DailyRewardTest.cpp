/*
 * Tests the daily reward from the menu: when it is offered, what it pays, what the countdown and
 * the reminders say, and what is kept when the disk fails. A typical test stores a streak, opens
 * the menu, answers its request for the time with a number of minutes, reads the popup's rows and
 * collects. The later tests stop the engine, disturb or restore the files and visit again, to show
 * that a day is not paid twice.
 */
#include "MenuFixture.h"
#include "engine/io/UserDefaults.h"
#include "screens/reward/DailyRewardView.h"
#include "support/DiskMoments.h"
#include "support/ReadFailures.h"
#include "ui/ImageTextComponent.h"

#include <atomic>
#include <climits>
#include <filesystem>

namespace solitaire {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

// In minutes, like the times that the server tells.
constexpr int day = 1440;
// Not a multiple of a day: the days of a streak run from its first minute and not from midnight.
constexpr int start = 30'000'000;

class DailyRewardTest : public MenuFixture {
protected:
    // The minute in which the streak began, and how many of its days have been collected.
    static void storeStreak(int firstTime, int count) {
        userDefaults().setInt("FirstDayRewardTime", firstTime);
        userDefaults().setInt("ConsecutiveDayCount", count);
    }
    static std::pair<int, int> storedStreak() {
        return {userDefaults().getInt("FirstDayRewardTime"), userDefaults().getInt("ConsecutiveDayCount")};
    }

    void tellTime(int minutes) { answer(FakeHost::timeServer, {200, std::to_string(minutes)}); }
    // Opening the menu sends the request that tellTime() answers, so the order is fixed.
    void visitAt(int minutes) {
        openMenu();
        tellTime(minutes);
    }

    /// A letter for each row of the popup: collected, today's or waiting.
    std::string rows() const {
        // Stays empty without a popup. "cT---" means one day collected and the second on offer.
        std::string letters;
        if (const auto* popup = find<DailyRewardView>()) {
            for (const auto* amount : findAll<ImageTextComponent>(popup)) {
                const Color color = amount->label().color();
                letters += color == Color{0, 255, 0} ? 'c' : color == white ? 'T' : '-';
            }
        }
        return letters;
    }
    /// What collecting pays, once the streak is on disk.
    std::uint64_t collect() {
        const std::uint64_t before = chips();
        tapSprite("btn_action.png");
        // The reward is paid after its record has been written: the flush waits for that, and the
        // step lets the game pay.
        fileWriter().flush();
        step();
        return chips() - before;
    }

    std::string timeLeft() const {
        const auto* label = menu().childByName<Label>("timeLabel");
        return label ? label->text() : "";
    }
    float barPercentage() const { return find<ProgressBar>()->percentage(); }
};

TEST_F(DailyRewardTest, TheRewardGrowsOverAWeekAndStartsAgainAfterAMissedDay) {
    visitAt(start);
    EXPECT_EQ(rows(), "");
    EXPECT_EQ(timeLeft(), "24:0:00");
    EXPECT_EQ(barPercentage(), 0);

    struct Visit {
        int minutes;
        const char* rows;
        unsigned pay;
    };
    // With n days collected, the next reward is open from n * day up to the minute before (n + 1)
    // * day. So 3 * day - 1 is the last minute for the third, and one minute later the fourth is
    // open. From the fifth day on the pay stays at 500. The sixth day is collected at 5 * day, the
    // seventh is missed, and 7 * day starts again at 100.
    for (const Visit& visit : {Visit{1, "T----", 100},
                               {day - 1, "", 0},
                               {day, "cT---", 200},
                               {3 * day - 1, "ccT--", 300},
                               {3 * day, "cccT-", 400},
                               {4 * day + 600, "ccccT", 500},
                               {5 * day, "ccccT", 500},
                               {5 * day + 1, "", 0},
                               {7 * day, "T----", 100},
                               {8 * day, "cT---", 200}}) {
        SCOPED_TRACE(visit.minutes);
        visitAt(start + visit.minutes);
        ASSERT_EQ(rows(), visit.rows);
        if (visit.pay == 0)
            continue;
        EXPECT_EQ(timeLeft(), "24:0:00");
        EXPECT_EQ(collect(), visit.pay);
        EXPECT_EQ(rows(), "");
    }
    // The new streak counts from the visit after the missed day and has two days collected.
    EXPECT_EQ(storedStreak(), std::pair(start + 7 * day, 2));
}

TEST_F(DailyRewardTest, OnlyCollectingClosesThePopupAndItReplacesBothReminders) {
    fakeHost.notifications = {{"old", 5, 1}, {"old", 6, 2}};
    storeStreak(start, 2);
    visitAt(start + 2 * day + 10);
    now = std::chrono::minutes(start + 2 * day + 10);
    EXPECT_EQ(timesLogged("consecutive came 2"), 1);
    // Neither a tap on the menu behind the popup nor the back key closes it, so the reward can
    // still be collected below.
    tap(button(MenuTag::Store));
    pressBack();
    EXPECT_EQ(collect(), 300U);

    // In seconds. Ten minutes of the third day have passed, hence the 600. The second reminder
    // comes 79,200 seconds, or 22 hours, after the first, two hours before the next reward lapses.
    constexpr int untilTomorrow = 86'400 - 600;
    EXPECT_THAT(fakeHost.notifications, ElementsAre(FieldsAre(HasSubstr("is ready"), untilTomorrow, 1),
                                                    FieldsAre(HasSubstr("expire"), untilTomorrow + 79'200, 2)));
}

TEST_F(DailyRewardTest, TheCountdownTicksAndAsksAgainWhenItRunsOut) {
    storeStreak(start, 3);
    visitAt(start + 3 * day - 90);
    EXPECT_EQ(timeLeft(), "1:30:00");
    // 1350 of the day's 1440 minutes are over.
    EXPECT_FLOAT_EQ(barPercentage(), 93.75f);

    visitAt(start + 3 * day - 1);
    advance(59.5f);
    // Half a second is left, and the display rounds it up.
    EXPECT_EQ(timeLeft(), "0:01");
    EXPECT_GT(barPercentage(), 99.99f);
    advance(1);
    for (const char* name : {"timeBase", "timeProgress", "timeGift", "timeLabel"})
        EXPECT_EQ(findNamed(name), nullptr);

    // No menu is opened before this answer: it goes to the request that the countdown made when it
    // ran out.
    tellTime(start + 3 * day);
    EXPECT_EQ(rows(), "cccT-");
    EXPECT_EQ(timeLeft(), "24:0:00");
}

TEST_F(DailyRewardTest, SeveralAnswersToOneMenuGiveOnePopupOneCountdownAndOnePayment) {
    storeStreak(start, 1);
    openMenu();
    returnToMenu();
    returnToMenu();
    // Two answers arrive before the reward is collected and a third one after it, as each return
    // to the menu asks again.
    tellTime(start + day + 40);
    tellTime(start + day + 40);
    EXPECT_EQ(findAll<DailyRewardView>().size(), 1U);
    EXPECT_EQ(collect(), 200U);

    tellTime(start + day + 40);
    EXPECT_EQ(rows(), "");
    EXPECT_EQ(findAll<ProgressBar>().size(), 1U);
    advance(2.5f);
    // 40 minutes into the day leave 23:20:00. After 2.5 more seconds 23:19:57.5 is left, again
    // rounded up.
    EXPECT_EQ(timeLeft(), "23:19:58");
}

TEST_F(DailyRewardTest, WithoutAGoodAnswerNothingIsShownOrStoredAndTheNextGoodOneCounts) {
    // An empty answer, an error with a good body, no number, a number too large for an int, a
    // negative one and zero.
    for (const HttpResponse& response :
         {HttpResponse{}, HttpResponse{503, "30000000"}, HttpResponse{200, "<html>"},
          HttpResponse{200, "99999999999999"}, HttpResponse{200, "-30000000"}, HttpResponse{200, "0"}}) {
        openMenu();
        answer(FakeHost::timeServer, response);
        EXPECT_EQ(timeLeft(), "");
        EXPECT_EQ(storedStreak(), std::pair(0, 0)) << response.body;
    }
    visitAt(start);
    EXPECT_EQ(storedStreak(), std::pair(start, 0));
    EXPECT_EQ(timeLeft(), "24:0:00");
    fakeHost.connected = false;
    openMenu();
    EXPECT_TRUE(fakeHost.requests.empty());
}

TEST_F(DailyRewardTest, AnAnswerAfterTheMenuHasGoneOnlyNotesTheFirstContact) {
    openMenu();
    returnToMenu();
    tap(button(MenuTag::Profile));
    // The first answer stores the start of the streak though the menu has gone; the second, a
    // minute later, leaves it as it is.
    tellTime(start);
    tellTime(start + 1);
    EXPECT_EQ(storedStreak(), std::pair(start, 0));
    EXPECT_EQ(find<DailyRewardView>(), nullptr);
    EXPECT_EQ(findNamed("timeLabel"), nullptr);
}

TEST_F(DailyRewardTest, AClockThatWentBackOrAnAbsurdStreakOverflowsNothing) {
    // The clock is three days back, then almost at zero. The last two counts are too large to be
    // turned into minutes as an int: 1,500,000 days of 1440 minutes are 2,160,000,000, and an int
    // ends at 2,147,483,647.
    for (const auto& [count, minutes] : {std::pair{1, start - 3 * day}, {1, 1}, {INT_MAX, start}, {1'500'000, start}}) {
        storeStreak(start, count);
        visitAt(minutes);
        EXPECT_EQ(rows(), "");
        EXPECT_EQ(barPercentage(), 0);
        EXPECT_THAT(timeLeft(), testing::MatchesRegex("[0-9:]+"));
    }

    // A negative count is taken as nothing collected and pays the first day.
    storeStreak(start, -7);
    visitAt(start);
    EXPECT_EQ(collect(), 100U);

    // The first day of this streak ends beyond the largest int. The reward is paid all the same,
    // and the delays of both reminders stop at INT_MAX.
    storeStreak(INT_MAX - 10, 0);
    visitAt(INT_MAX);
    EXPECT_EQ(collect(), 100U);
    EXPECT_EQ(storedStreak(), std::pair(INT_MAX - 10, 1));
    EXPECT_THAT(fakeHost.notifications,
                ElementsAre(FieldsAre(testing::_, INT_MAX, 1), FieldsAre(testing::_, INT_MAX, 2)));
}

TEST_F(DailyRewardTest, ALaunchThatCannotReadTheStreakOffersNothingAndTheDayCollectedIsNeverPaidAgain) {
    setChips(1000);
    storeStreak(start, 1);
    // The engine has to be stopped before its files are moved, here and below.
    stopEngine();
    // For one launch the settings cannot be read, as on a fault of the disk, and then they can again.
    const std::string settings = dataDirectory() + "defaults.json";
    std::filesystem::rename(settings, settings + ".whole");
    linkToAFileThatFailsToRead(settings);
    visitAt(start + 60);
    EXPECT_EQ(find<DailyRewardView>(), nullptr);
    EXPECT_EQ(timeLeft(), "");
    stopEngine();
    // If the game has put a file of its own in the link's place, that file stays, and the checks
    // below judge what was written.
    if (std::filesystem::is_symlink(settings)) {
        std::filesystem::remove(settings);
        std::filesystem::rename(settings + ".whole", settings);
    }

    visitAt(start + 60);
    EXPECT_EQ(rows(), "") << "the first day was collected an hour ago";
    visitAt(start + day + 1);
    EXPECT_EQ(rows(), "cT---");
    EXPECT_EQ(collect(), 200U);
    EXPECT_EQ(chips(), 1200U);
}

TEST_F(DailyRewardTest, ALaunchThatCannotSaveTheProfileOffersNothingAndTheNextPaysTheDay) {
    namespace fs = std::filesystem;
    // The backslash belongs to the file's name and does not separate directories.
    const std::string profile = dataDirectory() + "\\player.json";
    struct Cause {
        const char* what;
        std::function<void()> begin, end;
    };
    const Cause causes[] = {
        {"a read that fails, as on a fault of the disk", [&] { readsFail(profile); }, [&] { readsPassAgain(profile); }},
        // As the start leaves a directory that it cannot move, such as a mount point.
        {"a directory in the draft's place", [&] { fs::create_directory(profile + ".tmp"); },
         [&] { fs::remove(profile + ".tmp"); }},
    };
    for (const Cause& cause : causes) {
        SCOPED_TRACE(cause.what);
        // The second cause starts afresh, and the cleared log lets its message be counted alone.
        uninstall();
        clearLog();
        setChips(1000);
        storeStreak(start, 1);
        stopEngine();
        cause.begin();
        visitAt(start + day + 1);
        EXPECT_EQ(timesLogged("no daily reward while its streak or its chips cannot be saved"), 1);
        // Should the reward be offered after all, it is collected, so that the final balance shows
        // whether the day was lost or paid twice.
        if (find<DailyRewardView>())
            collect();
        stopEngine();
        cause.end();

        visitAt(start + day + 1);
        EXPECT_EQ(rows(), "cT---");
        if (find<DailyRewardView>())
            collect();
        EXPECT_EQ(chips(), 1200U) << "the second day is paid";
    }
}

TEST_F(DailyRewardTest, ARewardWhoseRecordCannotBeSavedIsNotPaidAndIsOfferedAgainOnce) {
    // The settings take what the launch notes in them and then, as when a directory that cannot be moved comes into
    // their draft's place, nothing more.
    std::atomic<bool> settingsBlocked = false;
    // Refuses the settings alone and passes other files through, so the profile can still be
    // saved. The flag is atomic because the writer may call this from its own thread.
    fileReplacer = [&](const std::string& path, std::string_view content) {
        if (settingsBlocked && path.ends_with("defaults.json"))
            return Replaced{.outcome = Replaced::Outcome::Blocked, .problem = "File exists"};
        return replaceFile(path, content);
    };
    setChips(1000);
    storeStreak(start, 1);
    visitAt(start + day + 1);
    ASSERT_EQ(rows(), "cT---");
    settingsBlocked = true;
    EXPECT_EQ(collect(), 0U);
    EXPECT_EQ(timesLogged("the daily reward of 200 is not paid: its record could not be saved"), 1);

    stopEngine();
    fileReplacer = {};
    // The first launch may offer the day again; the second must find it collected.
    for (int launches = 0; launches < 2; ++launches) {
        visitAt(start + day + 1);
        if (find<DailyRewardView>())
            collect();
    }
    EXPECT_EQ(chips(), 1200U) << "the day is paid once";
}

TEST_F(DailyRewardTest, AKillAtAnyWriteOfACollectionPaysTheRewardAtMostOnce) {
    constexpr std::uint64_t balance = 1000;
    // Inside its window, and after a missed day, which starts the streak again.
    for (const auto& [count, reward] : {std::pair{2, 300U}, {1, 100U}}) {
        const int time = start + 2 * day + 10;
        setChips(balance);
        storeStreak(start, count);
        stopEngine();
        // Records both files at each write of the visit and the collection, so that every state in
        // which a kill could leave them can be restored.
        DiskMoments disk(dataDirectory(), {"\\player.json", "defaults.json"});
        fileReplacer = disk.replace();
        visitAt(time);
        ASSERT_EQ(collect(), reward);
        // The flush brings in the last writes. Then the recorder is taken out, so that the visits
        // below add no moments to those being gone through.
        fileWriter().flush();
        fileReplacer = {};

        // However the kill falls, the next start pays at most what had not been paid yet.
        for (const DiskMoments::Moment& moment : disk.taken()) {
            stopEngine();
            disk.restore(moment);
            visitAt(time);
            if (find<DailyRewardView>())
                collect();
            // Less is allowed: the record is written before the payment, so a kill between the two
            // loses the reward. From 1000 with a reward of 300, both 1000 and 1300 pass, but 1600
            // would be a second payment.
            EXPECT_LE(chips(), balance + reward)
                << "at the moment with " << moment.at("defaults.json").value_or("no defaults");
        }
    }
}

} // namespace
} // namespace solitaire
