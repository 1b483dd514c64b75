// The offer to finish a game that can no longer be lost, and the run of taps that finishes it.
#pragma once

#include "cards/CardManager.h"
#include "ui/TarqBaseLayer.h"
#include "ui/TarqButton.h"

namespace solitaire {

class AutoComplete {
public:
    /// `accepted` is told just before the first card goes up.
    AutoComplete(TarqBaseLayer& table, CardManager& board, std::function<void()> accepted)
        : table_(table), board_(board), accepted_(std::move(accepted)) {}

    /// Shows or hides the button. Once pressed, it stays hidden.
    void offer(bool available);
    /// Nothing while the button is hidden.
    std::optional<float> bottomOfOffer() const;
    bool isRunning() const { return autoCompleting_; }

private:
    void addOfferButton();
    void onAutoCompletePressed();
    void autoComplete();

    TarqBaseLayer& table_;
    CardManager& board_;
    std::function<void()> accepted_;
    TarqButton* autoCompleteButton_ = nullptr;
    bool autoCompleting_ = false;
};

} // namespace solitaire
