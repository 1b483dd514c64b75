// The hint engine: the chain of strategies, and the memory that keeps it from recycling the waste for ever.
#pragma once

#include "cards/AIStrategy.h"

namespace solitaire {

template <class Record>
class HintEngine {
public:
    /// The card to tap, or the stock's top entry to press. Null when only a recycle is left and the waste is as
    /// large as it was the last time that happened.
    Record* hint(const LinesOf<Record>& lines) {
        Record* found = strategy::Chain<Record>::findMove(lines);
        if (!found->isPlaceholder())
            return found;
        const std::size_t wasteSize = lines[piles::waste].size();
        if (wasteSize == rememberedWasteSize_)
            return nullptr;
        rememberedWasteSize_ = wasteSize;
        return found;
    }

    /// Looks at the piles after a move; false if the game is stuck. It shares its memory with `hint`, which
    /// therefore does not offer a recycle that the tracking has seen first.
    bool trackGame(const LinesOf<Record>& lines) { return hint(lines) != nullptr; }

private:
    std::size_t rememberedWasteSize_ = 0;
};

using SolitaireAI = HintEngine<Card>;
using HFSolitaireAI = HintEngine<CardStruct>;

} // namespace solitaire
