/*
 * Covers the engine's base tools: cutting UTF-8 text by bytes, code points or visible characters,
 * telling observers, and handing work from other threads to the main one. The frame tests at the
 * end use the running engine, where `step` performs posted work and calls the subscribers of each
 * frame.
 */
#include "engine/app/Scheduler.h"
#include "engine/base/Subject.h"
#include "engine/base/Utf8.h"
#include "support/EngineHarness.h"

#include <thread>

namespace solitaire {
namespace {

using testing::ElementsAre;

TEST(Utf8Test, CutsNeverSplitACharacter) {
    constexpr std::string_view text = "aя€😀"; // 1, 2, 3 and 4 bytes
    EXPECT_EQ(utf8::length(text), 4U);
    EXPECT_EQ(utf8::firstCharacters(text, 3), "aя€");
    // The index is the number of bytes allowed. The characters end at bytes 1, 3, 6 and 10, so a
    // limit of 5 still gives the first two.
    const std::vector<std::string_view> byBytes{"", "a", "a", "aя", "aя", "aя", "aя€", "aя€", "aя€", "aя€", text, text};
    for (std::size_t bytes = 0; bytes < byBytes.size(); ++bytes)
        EXPECT_EQ(utf8::firstBytes(text, bytes), byBytes[bytes]) << bytes;
}

TEST(Utf8Test, AMalformedByteIsSteppedOverAlone) {
    // The view is a copy because `takeFirst` shortens it. 0xE2 announces three bytes, but the z
    // does not continue it and must be left for the next call.
    for (std::string_view text : {"\x80z", "\xE2z", "\xFFz", "\xC0z"}) {
        EXPECT_EQ(utf8::takeFirst(text), utf8::replacement);
        EXPECT_EQ(text, "z");
    }
}

// Four pictographs held together by three zero-width joiners: seven code points that a reader sees
// as one picture.
constexpr std::string_view family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";

TEST(Utf8Test, WhatAReaderSeesAsOneCharacterIsCountedAndCutAsOne) {
    for (const auto& [text, visible] : {
             std::pair{std::string("e\u0301te\u0301"), 3U}, // combining accents
             {std::string(family) + "x", 2U},               // a family, joined
             {"\U0001F44D\U0001F3FD\u2764\uFE0F", 2U},      // a skin tone, a variation selector
             {"\U0001F1F9\U0001F1F7\U0001F1EE", 2U},        // a flag, then half of one
             {"1\uFE0F\u20E3!", 2U},                        // a keycap
             {"\u1100\u1161\u11A8\uAC00\u11A8", 2U},        // Hangul syllables typed as conjoining jamo
             {"\u0E01\u0E33\u0E19", 2U},                    // a Thai vowel that is a spacing mark
             {"a\u200Db\U0001F468\u200D", 3U},              // joiners that join nothing
         }) {
        SCOPED_TRACE(text);
        EXPECT_EQ(utf8::visibleLength(text), visible);
        // Asking for the full count must return the whole text, including marks and joiners at its
        // end.
        EXPECT_EQ(utf8::firstVisible(text, visible), text);
    }
    EXPECT_EQ(utf8::firstVisible("e\u0301te\u0301", 1), "e\u0301");
    EXPECT_EQ(utf8::firstVisible(std::string(family) + "x", 1), family);
}

TEST(Utf8Test, OnlyJoinersBetweenTwoPictographsAreKept) {
    EXPECT_EQ(utf8::withoutLooseJoiners(family), family);
    // Neither of the two joiners in a row has a pictograph on both sides, so both go, as do those
    // beside letters and at the end.
    EXPECT_EQ(utf8::withoutLooseJoiners("a\u200Db\u200D\U0001F468\u200D\u200D\U0001F469\u200D"),
              "ab\U0001F468\U0001F469");
}

struct News : Subject {};

struct Reader : Observer {
    std::function<void()> onUpdate;
    explicit Reader(std::function<void()> action) : onUpdate(std::move(action)) {}
    void update() override { onUpdate(); }
};

// The first round gives "122l": `second` is attached twice and told twice, the destroyed reader is
// skipped, and `late` is told in the round that attached it. One detach takes away one of the two
// attachments, so the second round gives "2l".
TEST(SubjectTest, ObserversMayComeAndGoWhileTheyAreTold) {
    News news;
    std::string told;
    Reader late([&] { told += 'l'; });
    Reader second([&] { told += '2'; });
    auto doomed = std::make_unique<Reader>([&] { told += 'x'; });
    Reader first([&] {
        told += '1';
        news.detach(first);
        doomed.reset();
        news.attach(late);
    });
    for (Reader* reader : {&first, &second, doomed.get(), &second})
        news.attach(*reader);

    news.notify();
    news.detach(second);
    news.notify();
    EXPECT_EQ(told, "122l2l");
}

TEST(HandoverTest, WhatIsGivenBackComesAheadOfWhatCameMeanwhile) {
    Handover<int> handover;
    // The thread is joined before anything is taken, so the order is certain.
    std::thread([&] {
        for (int item : {1, 2, 3})
            handover.add(item);
    }).join();

    auto taken = handover.takeAll();
    EXPECT_THAT(taken, ElementsAre(1, 2, 3));
    taken.pop_front();
    handover.add(4);
    // 2 and 3 were taken but not used up. They go back in front of the 4 that came meanwhile,
    // which keeps the order of arrival.
    handover.giveBack(std::move(taken));
    EXPECT_THAT(handover.takeAll(), ElementsAre(2, 3, 4));
    EXPECT_THAT(handover.takeAll(), testing::IsEmpty());
}

using FrameTest = EngineTest;

TEST_F(FrameTest, WorkFromAnotherThreadRunsInTheNextFrameUnlessWhoeverAskedIsGone) {
    auto& staying = scene().add<Node>();
    // Hangs under a node in between, whose removal by the first callback takes this one along
    // before the second callback has its turn.
    auto& leaving = scene().add<Node>().add<Node>();
    std::vector<std::string> heard;
    const std::function<void()> first = staying.whileAlive([&] {
        heard.emplace_back("staying");
        leaving.parent()->removeFromParent();
    });
    const std::function<void()> second = leaving.whileAlive([&] { heard.emplace_back("leaving"); });
    std::thread([&] {
        postToMainThread(first);
        postToMainThread(second);
    }).join();

    // Both posts are done by now, but the work waits for the next frame of the main thread.
    EXPECT_THAT(heard, testing::IsEmpty());
    step();
    EXPECT_THAT(heard, ElementsAre("staying"));
}

TEST_F(FrameTest, AnUpdateRunsUntilItsSubscriptionEndsEvenFromInside) {
    float total = 0;
    Scheduler::Subscription subscription = scheduler().everyFrame([&](float seconds) {
        total += seconds;
        // Ends the subscription from within its own call. The second frame brings the total to
        // 1.5, and the three frames after it must add nothing.
        if (total > 1)
            subscription.reset();
    });
    for (int frame = 0; frame < 5; ++frame)
        step(0.75f);
    EXPECT_EQ(total, 1.5f);
}

} // namespace
} // namespace solitaire
