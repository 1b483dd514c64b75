// The hint engine: the chain of strategies, and the memory that keeps it from recycling the waste for ever.
#pragma once

#include "cards/AIStrategy.h"

#include <utility>

namespace solitaire {

template <class Record>
class HintDelegate {
public:
    /// The card to tap, or the stock's top entry to press.
    virtual void moveAvailableWithCard(Record& card) = 0;
    /// Only a recycle is left, and the waste is as large as it was the last time that happened.
    virtual void noMoveCanBeMade() = 0;

protected:
    ~HintDelegate() = default;
};

class SolitaireAIDelegate : public HintDelegate<Card> {
public:
    virtual void gameHasNoSolution() = 0;

protected:
    ~SolitaireAIDelegate() = default;
};

using HFSolitaireAIDelegate = HintDelegate<CardStruct>;

template <class Record, class Delegate>
class HintEngine {
public:
    explicit HintEngine(Delegate& delegate) : delegate_(delegate) {}

    void hint(const LinesOf<Record>& lines) {
        if (Record* found = findMove(lines))
            delegate_.moveAvailableWithCard(*found);
        else
            delegate_.noMoveCanBeMade();
    }

    /// Looks at the piles after a move and reports a game that is stuck. It shares its memory with `hint`, which
    /// therefore does not offer a recycle that the tracking has seen first.
    void trackGame(const LinesOf<Record>& lines) {
        if (!findMove(lines))
            delegate_.gameHasNoSolution();
    }

private:
    Record* findMove(const LinesOf<Record>& lines) {
        Record* found = strategy::Chain<Record>::findMove(lines);
        if (!found->isPlaceholder())
            return found;
        const std::size_t wasteSize = lines[piles::waste].size();
        return std::exchange(rememberedWasteSize_, wasteSize) == wasteSize ? nullptr : found;
    }

    Delegate& delegate_;
    std::size_t rememberedWasteSize_ = 0;
};

using SolitaireAI = HintEngine<Card, SolitaireAIDelegate>;
using HFSolitaireAI = HintEngine<CardStruct, HFSolitaireAIDelegate>;

} // namespace solitaire
