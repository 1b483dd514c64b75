// The two things that the player waits for: the search for a deal, and a hint.

#include "cards/CardManager.h"
#include "cards/HandFinder.h"
#include "support/EngineHarness.h"
#include "support/HintPlay.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <new>

namespace {

thread_local std::size_t allocations = 0;

} // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    std::abort();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace solitaire {
namespace {

constexpr std::uint64_t seedsSearched = 20'000;
constexpr std::size_t candidates = 14;

/// The seeds whose lost plays are the longest among many: a search can be no unluckier than these.
std::vector<std::uint64_t> longestLostPlays(int drawMode) {
    std::vector<std::pair<int, std::uint64_t>> lost;
    for (std::uint64_t seed = 1; seed <= seedsSearched; ++seed)
        if (HandFinder finder(seed, drawMode); !finder.play())
            lost.emplace_back(finder.steps(), seed);
    std::ranges::partial_sort(lost, lost.begin() + candidates, std::greater{});
    std::vector<std::uint64_t> seeds;
    for (std::size_t index = 0; index < candidates; ++index)
        seeds.push_back(lost[index].second);
    return seeds;
}

/// The search's worst case: fourteen candidates, all lost, each after as long a play as any. It must stay under a
/// millisecond.
void fourteenLostCandidates(benchmark::State& state) {
    const int drawMode = static_cast<int>(state.range(0));
    const std::vector<std::uint64_t> lostSeeds = longestLostPlays(drawMode);

    for ([[maybe_unused]] auto run : state)
        for (const std::uint64_t seed : lostSeeds)
            benchmark::DoNotOptimize(HandFinder(seed, drawMode).play());
}
BENCHMARK(fourteenLostCandidates)->ArgName("drawMode")->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

/// A request some steps into a game. It must allocate nothing.
void hintRequest(benchmark::State& state) {
    const EngineHarness engine;
    CardManager board;
    board.placeCardsForGame(GameType::DrawOne, firstGameOrder());
    playByHints(board, static_cast<int>(state.range(0)));

    std::size_t allocated = 0;
    for ([[maybe_unused]] auto run : state) {
        const std::size_t before = allocations;
        benchmark::DoNotOptimize(peekHint(board));
        allocated += allocations - before;
    }
    state.counters["allocations"] = static_cast<double>(allocated);
    if (allocated > 0)
        state.SkipWithError("a hint request allocated memory");
}
BENCHMARK(hintRequest)->ArgName("step")->Arg(0)->Arg(40)->Arg(73);

} // namespace
} // namespace solitaire
