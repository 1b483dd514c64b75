/*
 * Builds a popup with a row of stakes, the reward for the chosen one and a start button. The
 * selector asks this screen, as its delegate, whether a stake may be chosen and then reports the
 * change, which updates selected_ and the reward text. The start button hands the selected stake
 * to betChosenCallback. The index of a segment is also the index into bets, and everything on the
 * screen relies on that.
 */
#include "compete/SelectBetScreen.h"

#include "compete/SelectRadioButton.h"
#include "compete/TournamentObject.h"
#include "core/Localization.h"
#include "core/Player.h"
#include "core/colorutils.h"
#include "core/nameutils.h"
#include "ui/ImageTextComponent.h"
#include "ui/SimpleHeader.h"
#include "ui/TarqButton.h"
#include "ui/ornaments.h"
#include "ui/pictures.h"

namespace solitaire {
namespace {

constexpr Size selectorShape{0.9f, 0.12f}; // in popup widths
constexpr int captionOpacity = 130;
constexpr int buttonZOrder = 2;
constexpr int toastZOrder = 1000;

} // namespace

void SelectBetScreen::initOptions(bool isDuel) {
    // Set before the rest is built, because the reward text and the title of the start button both
    // depend on it.
    isDuel_ = isDuel;
    buildFrame();
    addTitleBar(localize("SBS_SELECT_BET"), 0.1f);
    addCaption("HELP_FEE", 0.76f);
    addSelector();
    addCaption("HELP_REWARD", 0.4f);
    addReward();
    addButtons();
}

void SelectBetScreen::addCaption(std::string_view key, float up) {
    const float height = contentSize().height;
    Label& caption = addLabel(*this, localize(key), contentSize().at(0.5f, up), 0.08f * height);
    caption.setOpacity(captionOpacity);
    addOrnaments(*this, caption, Size{0.017f, 0.044f} * (1.9f * height));
}

// A third of the selector's width, roughly one segment for each of the three bets. The reward uses
// the same size, so it matches the amounts above it.
Size SelectBetScreen::amountSize() const {
    return Size{0.33f * selectorShape.width, selectorShape.height} * contentSize().width;
}

void SelectBetScreen::addSelector() {
    const Vec2 corner = contentSize().at(0.05f, 0.53f);
    const Size size = selectorShape * contentSize().width;
    auto& selector = add<SelectRadioButton>(Rect{corner.x, corner.y, size.width, size.height});
    // One transparent colour for each bet gives the selector its segments without painting them;
    // the amounts are laid over them below.
    selector.initOptions(std::vector(bets.size(), transparent), selected_);
    selector.delegate = this;

    std::vector<std::shared_ptr<Node>> amounts;
    // Goes through bets in order, so that each amount lands on the segment whose index selects it.
    for (const int stake : bets) {
        auto amount = std::make_shared<ImageTextComponent>(Rect::of(amountSize()));
        amount->initOptions(coinFrame, std::to_string(stake), colorutils::appYellowColor(), nameutils::getBMFont());
        amounts.push_back(std::move(amount));
    }
    selector.addExtraViews(amounts);
}

void SelectBetScreen::addReward() {
    const auto [width, height] = amountSize();
    const Vec2 foot = contentSize().at(0.5f, 0.23f);
    // The x is shifted by half the width to centre the amount on the panel, while foot.y is its
    // lower edge.
    reward_ = &addChipAmount(*this, rewardText(), {foot.x - width / 2, foot.y, width, height});
    reward_->setName("reward");
}

void SelectBetScreen::addButtons() {
    // The button is placed and sized in panel widths, its height above the bottom included, so a
    // taller panel does not move it up.
    const float width = contentSize().width;
    addButton(*this,
              {.frame = "btn_action.png",
               .position = Vec2{0.5f, 0.09f} * width,
               .size = Size{0.9f, 0.1f} * width,
               .title = localize(isDuel_ ? "SBS_START_DUEL" : "SBS_START_TOURNAMENT"),
               .tag = 0,
               .zOrder = buttonZOrder},
              [this](TarqButton&) { onStartPressed(); });
    addCloseButton(0.06f, 0.065f);
}

std::string SelectBetScreen::rewardText() const {
    // A duel for 250 shows 500; a tournament multiplies the entry fee by its first prize factor
    // instead.
    return std::to_string(bets[selected_] * (isDuel_ ? duelRewardFactor : TournamentObject::firstPrizeFactor));
}

bool SelectBetScreen::radioButtonSelected(int index) {
    // The selector's very right edge counts as one more segment.
    if (index < 0 || index >= std::ssize(bets))
        return false;
    // A stake equal to the balance is allowed: with 250 chips, 50 and 250 pass, while 1000 brings
    // up the toast and is refused.
    const bool affordable = static_cast<std::uint64_t>(bets[index]) <= Player::getInstance().generalInfo.chip;
    if (!affordable)
        showTooFewChips();
    return affordable;
}

void SelectBetScreen::indexChanged(int index) {
    selected_ = index;
    // Needs reward_, so no change of index may arrive before addReward has run.
    reward_->setText(rewardText());
}

void SelectBetScreen::showTooFewChips() {
    constexpr int faint = 1;
    constexpr float inset = 3; // Keeps its square corners inside the panel's round ones.
    // The bar ends 3 points below the panel's top, as 0.85 and 0.15 of the height add up to the
    // whole less the inset.
    const auto [width, height] = contentSize();
    // Over the whole title bar, so that no tail of the title shows under it.
    const Rect bar{inset, 0.85f * height, width - 2 * inset, 0.15f * height - inset};
    SimpleHeader& toast = addHeader(*this, "W_TYPE_5", bar, toastZOrder);
    Label& text = toast.title();
    fitInto(text, Size{0.94f, 0.065f} * width);

    // Bar and text run the same fade of 1.4 seconds side by side, and only the bar's sequence goes
    // on to remove the toast.
    const Action flash = sequence(fadeTo(0.25f, 255), delay(0.9f), fadeTo(0.25f, faint));
    toast.setOpacity(faint);
    toast.run(sequence(flash, removeSelf()));
    text.setOpacity(faint);
    text.run(flash);
}

void SelectBetScreen::onStartPressed() {
    // Calling an empty std::function would throw, so without a callback the press does nothing.
    if (betChosenCallback)
        betChosenCallback(bets[selected_], isDuel_);
}

void SelectBetScreen::clicked(Vec2 location) {
    if (!covers(location))
        removeFromParent(false);
}

} // namespace solitaire
