// The popup in which the player picks the bet of a duel or the entry fee of a tournament. It charges nothing.
#pragma once

#include "ui/BaseComponent.h"
#include "ui/TarqRadioButton.h"

#include <array>

namespace solitaire {

class ImageTextComponent;

/// The stakes on offer, in chips.
inline constexpr std::array bets{50, 250, 1000};
/// A won duel pays its bet this many times.
constexpr int duelRewardFactor = 2;

class SelectBetScreen final : public BaseComponent, private TarqRadioButtonDelegate {
public:
    /// Told of the start button. The popup stays open.
    std::function<void(int stake, bool isDuel)> betChosenCallback;

    void initOptions(bool isDuel);

private:
    bool radioButtonSelected(int index) override;
    void indexChanged(int index) override;
    void clicked(Vec2 location) override;

    void addCaption(std::string_view key, float up);
    void addSelector();
    void addReward();
    void addButtons();
    Size amountSize() const;
    std::string rewardText() const;
    void showTooFewChips();
    void onStartPressed();

    int selected_ = 0;
    bool isDuel_ = true;
    ImageTextComponent* reward_ = nullptr;
};

} // namespace solitaire
