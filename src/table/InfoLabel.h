// The texts under the cards. One line says that there is no hint, counts a match down or gives a result, each message
// in place of the last; below it a Winning Deal shows its target.
#pragma once

#include "ui/TarqBaseLayer.h"

namespace solitaire {

class InfoLabel {
public:
    explicit InfoLabel(TarqBaseLayer& table) : table_(table) {}

    /// Only as a table's very first message.
    void showNoHint();
    void showWinningDealResult(bool won);
    void showCountdown(std::string text, int zOrder);
    /// Rewrites the countdown, at its size.
    void setText(std::string text) { label_->setText(std::move(text)); }

    void showTarget(const std::string& score);
    /// On a short screen the target steps down while auto-complete is offered.
    void keepTargetBelow(std::optional<float> ceiling);

private:
    void replace(std::string text, float up, Size room, int zOrder);

    TarqBaseLayer& table_;
    Label* label_ = nullptr;
    Label* target_ = nullptr;
};

/// "You Won" or "You Lost".
std::string resultText(bool won);

} // namespace solitaire
