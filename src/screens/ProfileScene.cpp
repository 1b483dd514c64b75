/*
 * Builds a screen with an avatar picker and a name field above a sliding panel, and writes both
 * choices to the player record in leave(), which the back key and the title bar share. Until then
 * the picked avatar is kept in the user defaults as an index, and the name only in the text field.
 * Between onEnter() and onExit() the scene is attached to Player, and update() rebuilds the screen
 * if the record no longer matches the copies taken in initOptions(). The two header buttons carry
 * their panel as a tag, from which buttonPressed() works out which panel to open and from which
 * side.
 */
#include "screens/ProfileScene.h"

#include "core/Localization.h"
#include "core/Player.h"
#include "core/colorutils.h"
#include "core/nameutils.h"
#include "engine/io/UserDefaults.h"
#include "engine/scene/TextField.h"
#include "screens/counters.h"
#include "screens/profile/HelpView.h"
#include "screens/profile/PlayerStatView.h"
#include "screens/titlebar.h"
#include "ui/Navigation.h"
#include "ui/TarqButton.h"
#include "ui/ornaments.h"
#include "ui/pictures.h"

#include <algorithm>

namespace solitaire {
namespace {

constexpr std::string_view avatarKey = "userProfileImage";
constexpr std::size_t longestName = 10;
constexpr float nameMargin = 5;
constexpr float slideSeconds = 0.3f;

// In content widths
constexpr float barHeight = 0.1f;
// Both the bottom edge of the section header and the top edge of the panel under it, so the two
// meet without a gap.
constexpr float panelDrop = 0.85f;

int indexOfAvatar(std::string_view name) {
    const auto& avatars = nameutils::avatars();
    return static_cast<int>(std::ranges::find(avatars, nameutils::avatarOrFirst(name)) - avatars.begin());
}

// A stored index outside the list gives the first avatar: with 8 avatars, 8 and -1 both read as 0.
// The list must not be empty.
const std::string& pickedAvatar() {
    const auto& avatars = nameutils::avatars();
    return avatars[indexOrFirst(userDefaults().getInt(avatarKey), std::ssize(avatars))];
}

} // namespace

std::shared_ptr<ProfileScene> ProfileScene::createScene(bool statisticsFirst) {
    auto profile = std::make_shared<ProfileScene>();
    profile->setName("profileScene");
    profile->initOptions(statisticsFirst ? Panel::Statistics : Panel::Help);
    return profile;
}

void ProfileScene::onEnter() {
    Player::getInstance().attach(*this);
}

void ProfileScene::onExit() {
    Player::getInstance().detach(*this);
}

// Changes to the rest of the record are ignored here. The field and the picker are filled only
// while the screen is built, so a new name or avatar needs a new screen.
void ProfileScene::update() {
    const PlayerGeneralInfo& info = Player::getInstance().generalInfo;
    if (info.name != shownName_ || info.avatarName != shownAvatar_)
        navigation().showProfile();
}

// openPanel() comes last because it uses the header and the two buttons that addSectionHeader()
// stores. Its offset of 0 puts the first panel in place without a slide.
void ProfileScene::initOptions(Panel first) {
    const PlayerGeneralInfo& info = Player::getInstance().generalInfo;
    shownName_ = info.name;
    shownAvatar_ = info.avatarName;
    listenForBackKey([this] { leave(); });
    addTitleBar(*this, "PR_PROFILE", barHeight * contentRect.width, [this] { leave(); });
    addCaption("PR_SELECT_AVATAR", 0.2f);
    addAvatarPicker();
    addCaption("PR_WRITE_NAME", 0.58f);
    addNameField();
    addSectionHeader();
    openPanel(first, 0, 0);
}

// Avatar and name

void ProfileScene::addCaption(std::string_view key, float drop) {
    addLabel(*this, localize(key), {contentSize().width / 2, below(drop)}, 0.04f * contentRect.width);
}

void ProfileScene::addAvatarPicker() {
    const int selected = indexOfAvatar(Player::getInstance().generalInfo.avatarName);
    // Replaces the index left by an earlier visit. Without this, leave() would save that old
    // avatar if the picker was never moved.
    userDefaults().setInt(avatarKey, selected);
    auto& picker = add<TarqPickerView>(Rect{0, below(0.5f), contentSize().width, 0.28f * contentRect.width});
    picker.initOptions(nameutils::avatars(), selected);
    picker.delegate = this;
}

void ProfileScene::pickerViewIndexChanged(int /*tag*/, int index) {
    userDefaults().setInt(avatarKey, index);
}

void ProfileScene::addNameField() {
    const float width = 0.5f * contentRect.width;
    const TextField::Style style{.fontFile = nameutils::getTTFFont(),
                                 .fontSize = nameutils::getFontSizeForClass(2),
                                 .textColor = colorutils::appYellowColor(),
                                 .placeholder = "username",
                                 .placeholderColor = white,
                                 .maxCharacters = longestName,
                                 .minimumTouchWidth = width};
    nameField_ = &addChild(std::make_shared<TextField>(style), 1);
    nameField_->setPosition({contentSize().width / 2, below(0.65f)});
    nameField_->setText(Player::getInstance().generalInfo.name);

    const Rect text = nameField_->boundingBox();
    // Measured after the text is set, for its height. The width stays at half the content width
    // however short the name is: text 30 high gets a box 40 high.
    const Rect box{text.center().x - width / 2, text.y - nameMargin, width, text.height + 2 * nameMargin};
    auto& ground = add<LayerColor>(colorutils::appPopUpBGColor(), box);
    addControlRim(ground);
    addPanelShade(ground);
}

void ProfileScene::leave() {
    Player::getInstance().changeNameAndAvatar(nameField_->text(), pickedAvatar());
    leaveForMenu();
}

// The panels

void ProfileScene::addSectionHeader() {
    const float width = contentSize().width;
    const float height = barHeight * contentRect.width;
    sectionHeader_ = &addHeader(*this, "PR_STATS", {0, below(panelDrop), width, height});
    helpButton_ = &addPanelButton(Panel::Help, "btn_info.png", width - height / 2);
    statisticsButton_ = &addPanelButton(Panel::Statistics, "btn_statistics.png", height / 2);
}

// Position and size come from the header's box, so sectionHeader_ must be set before this is
// called.
TarqButton& ProfileScene::addPanelButton(Panel panel, std::string_view frame, float x) {
    const Rect bar = sectionHeader_->boundingBox();
    return addButton(*this,
                     {.frame = frame, .position = {x, bar.center().y}, .size = square(0.8f * bar.height), .tag = panel},
                     [this](TarqButton& button) { buttonPressed(button); });
}

// Points panel_ at the new panel without removing the old one, so a caller that replaces a panel
// must send the old one away first. x is the left edge at which the new panel starts.
void ProfileScene::openPanel(Panel panel, float x, int tab) {
    const bool help = panel == Panel::Help;
    const Rect frame{x, 0, contentSize().width, below(panelDrop)};
    if (help)
        panel_ = &add<HelpView>(frame);
    else
        panel_ = &add<PlayerStatView>(frame);
    panel_->initOptions(tab);

    sectionHeader_->changeTitle(localize(help ? "PR_HELP" : "PR_STATS"));
    // The button of the open panel is switched off and the other one on, so the panel on show
    // cannot be opened a second time.
    helpButton_->isTouchable(!help, help);
    statisticsButton_->isTouchable(help, !help);
}

void ProfileScene::buttonPressed(const TarqButton& button) {
    const auto panel = static_cast<Panel>(button.tag());
    // Each panel comes in from the side of its button.
    const float side = panel == Panel::Help ? contentSize().width : -contentSize().width;
    // After a quick second tap this panel may still be sliding in, and that move towards 0 would
    // work against the one that takes it out.
    panel_->stopAllActions();
    panel_->run(sequence(moveTo(slideSeconds, {-side, 0}), removeSelf()));
    // With a width of 400, Help starts at x = 400 and moves to 0 while the statistics leave for
    // -400. The last tapped tab is passed on, so the new panel opens at the same tab.
    openPanel(panel, side, ModePanel::lastTappedTab());
    panel_->run(moveTo(slideSeconds, {0, 0}));
}

} // namespace solitaire
