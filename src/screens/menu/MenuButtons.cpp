/*
 * Builds the whole menu in one pass and returns references to the few nodes that change later.
 * Each button gets the same callback and its own MenuTag, which is what tells the presses apart.
 * Sizes are shares of the content's width, so the layout keeps its proportions on other screens.
 * The mode buttons come from the modeButtons table, which the fee preview reads too.
 */
#include "screens/menu/MenuButtons.h"

#include "core/Localization.h"
#include "core/Player.h"
#include "core/nameutils.h"
#include "screens/menu/ModeButton.h"
#include "screens/store/catalogue.h"
#include "services/ThirdPartyManager.h"
#include "ui/nodeutils.h"
#include "ui/pictures.h"

namespace solitaire {
namespace {

// Shares of the content's width.
constexpr float cornerSide = 0.12f;
// An inset runs from the corner to the button's middle. Less half a side, 0.084 - 0.06 leaves a
// gap of 0.024 to the edge, and the profile's 0.096 - 0.075 one of 0.021.
constexpr float cornerInset = 0.084f;
constexpr float profileSide = 0.15f;
constexpr float profileInset = 0.096f;

void addOnlineLabel(TarqBaseLayer& menu) {
    const float width = menu.contentRect.width;
    // 0.8 of a side above the row's middle is 0.3 above the buttons' top edge: at a width of 400
    // the side is 80, and the label lies 64 above the middle, 24 above the edge.
    const Vec2 place = placeInRow(onlineRow, 0.5f, menu.contentRect) + Vec2{0, 0.8f * onlineRow.side * width};
    addLabel(menu, localize("ONLINE_MODE"), place, 0.04f * width).setOpacity(125);
}

void addModeButton(TarqBaseLayer& menu, const ModeButton& mode, const TarqButtonCallback& pressed) {
    const float side = mode.side(menu.contentRect);
    const TarqButton& button = addButton(
        menu, {mode.frame, mode.center(menu.contentRect), square(side), localize(mode.titleKey), mode.tag}, pressed);
    Label& title = *button.title();
    // Title and drop scale with the button. At a width of 400 a classic button is 125 wide with a
    // title 17.5 high, lowered by 62.5; an online one is 80 wide with a title 21.6 high, lowered
    // by 64.
    nodeutils::set_height(title, mode.row.titleHeight * side);
    title.setPosition(title.position() - Vec2{0, mode.row.titleDrop * side});
}

void addFreeChipsCaption(TarqButton& button, Size size) {
    addLabel(button, localize("FC_FREE"), size.at(0.9f, 0.65f), 0.4f * size.height).setAnchor(anchor::left);
    addLabel(button, localize("FC_CHIP"), size.at(0.9f, 0.35f), 0.4f * size.height).setAnchor(anchor::left);
}

void addStoreBadge(TarqButton& button, Size size) {
    // Read once, while the menu is being built; nothing here refreshes the badge afterwards.
    const int count = catalogue::newItemCount();
    if (count <= 0)
        return;
    Sprite& badge = addSprite(button, "ic_notification.png", size.at(0.7f, 0.24f), size * 0.7f);
    addLabel(badge, std::to_string(count), size.at(0.3f, 0.35f), 0.4f * size.height).setRotation(19);
}

Sprite& addAvatar(TarqButton& button) {
    const Size size = button.contentSize();
    // At 0.86 of the side the picture leaves 0.07 of the button's own frame visible all round.
    return addSprite(button, nameutils::avatarOrFirst(Player::getInstance().generalInfo.avatarName), size.center(),
                     size * 0.86f, 100);
}

// Plain references, which keep nothing alive: they hold only as long as the nodes do.
struct CornerButtons {
    TarqButton& freeChips;
    Sprite& avatar;
};

/// These follow the corners of the whole screen, not those of the content.
CornerButtons addCornerButtons(TarqBaseLayer& menu, const TarqButtonCallback& pressed) {
    const float width = menu.contentRect.width;
    const auto addInCorner = [&](MenuTag tag, std::string_view frame, Vec2 corner, float inset,
                                 float side) -> TarqButton& {
        // Turns a corner into the direction away from it: (0, 0) gives (1, 1), and the top right
        // (1, 1) gives (-1, -1). At a width of 400 the store's middle thus lies 33.6 left of and
        // below its corner.
        const Vec2 inwards = Vec2{1, 1} - corner * 2;
        const Vec2 place = menu.contentSize().at(corner.x, corner.y) + inwards * (inset * width);
        return addButton(menu, {.frame = frame, .position = place, .size = square(side * width), .tag = tag}, pressed);
    };
    TarqButton& freeChips =
        addInCorner(MenuTag::FreeChips, "chartboost.png", anchor::bottomLeft, cornerInset, cornerSide);
    addInCorner(MenuTag::Options, "settings.png", anchor::bottomRight, cornerInset, cornerSide);
    TarqButton& store = addInCorner(MenuTag::Store, "market.png", anchor::topRight, cornerInset, cornerSide);
    TarqButton& profile = addInCorner(MenuTag::Profile, "user_circle.png", anchor::topLeft, profileInset, profileSide);

    addFreeChipsCaption(freeChips, square(cornerSide * width));
    // Only the starting state: MenuAds switches its free chips button on when a video is ready and
    // off when one is dismissed.
    freeChips.isTouchable(ThirdPartyManager::isChartboostAdAvailable(), true);
    addStoreBadge(store, square(cornerSide * width));
    return {freeChips, addAvatar(profile)};
}

} // namespace

MenuButtons addMenuButtons(TarqBaseLayer& menu, const TarqButtonCallback& pressed) {
    const Rect content = menu.contentRect;
    const float width = content.width;

    TarqButton& chips =
        addBalanceButton(menu, menu.contentSize().at(0.5f, 1) - Vec2{0, 0.08f * width}, width, 0, pressed);
    chips.setTag(MenuTag::Chips);

    TarqButton& logo = addButton(menu,
                                 {.frame = "txt_solitaire.png",
                                  .position = content.at(0.5f, 0.74f),
                                  .size = Size{0.78f, 0.3f} * (0.82f * width),
                                  .tag = MenuTag::Logo},
                                 pressed);
    logo.setName("ingameLogo");

    addOnlineLabel(menu);
    for (const ModeButton& mode : modeButtons)
        addModeButton(menu, mode, pressed);

    addButton(menu,
              {.frame = "btn_info_2.png",
               .position = content.at(0.92f, 0.65f),
               .size = square(0.08f * width),
               .tag = MenuTag::Info,
               .zOrder = infoButtonZOrder},
              pressed);

    const CornerButtons corners = addCornerButtons(menu, pressed);
    return {chips, logo, corners.freeChips, corners.avatar};
}

} // namespace solitaire
