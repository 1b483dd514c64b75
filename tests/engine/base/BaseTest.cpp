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
    const std::vector<std::string_view> byBytes{"", "a", "a", "aя", "aя", "aя", "aя€", "aя€", "aя€", "aя€", text, text};
    for (std::size_t bytes = 0; bytes < byBytes.size(); ++bytes)
        EXPECT_EQ(utf8::firstBytes(text, bytes), byBytes[bytes]) << bytes;
}

TEST(Utf8Test, AMalformedByteIsSteppedOverAlone) {
    for (std::string_view text : {"\x80z", "\xE2z", "\xFFz", "\xC0z"}) {
        EXPECT_EQ(utf8::takeFirst(text), utf8::replacement);
        EXPECT_EQ(text, "z");
    }
}

struct News : Subject {};

struct Reader : Observer {
    std::function<void()> onUpdate;
    explicit Reader(std::function<void()> action) : onUpdate(std::move(action)) {}
    void update() override { onUpdate(); }
};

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

using FrameTest = EngineTest;

TEST_F(FrameTest, WorkFromAnotherThreadRunsInTheNextFrameUnlessWhoeverAskedIsGone) {
    auto& staying = scene().add<Node>();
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

    EXPECT_THAT(heard, testing::IsEmpty());
    step();
    EXPECT_THAT(heard, ElementsAre("staying"));
}

TEST_F(FrameTest, AnUpdateRunsUntilItsSubscriptionEndsEvenFromInside) {
    float total = 0;
    Scheduler::Subscription subscription = scheduler().everyFrame([&](float seconds) {
        total += seconds;
        if (total > 1)
            subscription.reset();
    });
    for (int frame = 0; frame < 5; ++frame)
        step(0.75f);
    EXPECT_EQ(total, 1.5f);
}

} // namespace
} // namespace solitaire
