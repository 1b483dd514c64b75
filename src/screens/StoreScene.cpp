/*
 * Lays out three rows of two cards in a scroll view under a title bar, and sells the item of a
 * card when it is tapped. A tap goes to sell(), which tries catalogue::buy() and, on success,
 * marks the card and passes the item to use() to be selected and shown. The scene also observes
 * Player, and its update() drops a balance button into view for a moment. Preview pictures are
 * loaded before the rows are built and released in onExit().
 */
#include "screens/StoreScene.h"

#include "cards/cardutils.h"
#include "core/Localization.h"
#include "core/Player.h"
#include "core/SoundPlayer.h"
#include "core/nameutils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ScrollView.h"
#include "screens/store/ShopItem.h"
#include "screens/titlebar.h"
#include "services/ThirdPartyManager.h"
#include "ui/BaseComponent.h"
#include "ui/Navigation.h"
#include "ui/pictures.h"

namespace solitaire {
namespace {

constexpr Color panelColor{230, 230, 230, 5};
constexpr Color rowColor{200, 200, 200, 10};
constexpr int soldOpacity = 100;

// Shares of the scroll view's width
constexpr float contentHeight = 2.65f;
// A row takes 0.55 of the width with its margin, so three rows take 1.65.
constexpr float rowMargin = 0.02f;
constexpr Size rowSize{0.96f, 0.53f};

constexpr std::array purchaseSounds{SoundNames::Purchase, SoundNames::Purchase2, SoundNames::Purchase3};

} // namespace

// The place decides where a row lies, so the order of the array in the constructor does not
// matter.
struct StoreScene::Row {
    ItemKind kind;
    const char* titleKey;
    float place; ///< Counted from the top.
    const char* leftPicture;
    const char* rightPicture;
};

std::shared_ptr<StoreScene> StoreScene::createScene(bool scrollToBottom) {
    // Must come before the constructor, which already builds the cards with their pictures.
    // onEnter() loads the previews again because onExit() releases them.
    catalogue::loadPreviews();
    auto store = std::make_shared<StoreScene>();
    store->setName("storeScene");
    ThirdPartyManager::logScreen("StoreScreen");
    if (scrollToBottom)
        store->scrollToBottom();
    return store;
}

StoreScene::StoreScene() {
    // clang-format off
    constexpr std::array rows{
        Row{ItemKind::Skin,       "OPT_COLOR", 2, "green_item.png",   "red_item.png"},
        Row{ItemKind::Background, "OPS_BGS",   0, "bg_small_11.png",  "bg_small_12.png"},
        Row{ItemKind::Deck,       "OPS_DECKS", 1, "card_theme_4.png", "card_theme_5.png"},
    };
    // clang-format on

    Player::getInstance().attach(*this);
    listenForBackKey(leaveForMenu);

    const float barHeight = 0.1f * contentRect.width;
    header_ = &addTitleBar(*this, "STORE", barHeight, leaveForMenu);
    header_->setName("header");
    addScrollView(contentSize().height - barHeight);
    for (const Row& row : rows)
        addRow(row);

    catalogue::markSeen();
}

void StoreScene::onEnter() {
    catalogue::loadPreviews();
}

void StoreScene::onExit() {
    Player::getInstance().detach(*this);
    catalogue::unloadPreviews();
}

// Layout

void StoreScene::addScrollView(float height) {
    const float width = contentSize().width;
    auto& panel = add<LayerColor>(panelColor, Rect{0.05f * width, 0, 0.9f * width, height});
    scrollView_ = &panel.add<ScrollView>(panel.contentSize(), contentHeight * panel.contentSize().width);
}

void StoreScene::addRow(const Row& row) {
    // Rows hang from the top, since a very tall window stretches the content.
    const auto [width, top] = scrollView_->content().contentSize();
    const Size size = rowSize * width;
    const float margin = rowMargin * width;
    // The margin lies above each row. With a width of 400 a row is 212 high and the margin 8, so
    // place 0 has its bottom at top - 220 and place 2 at top - 660.
    const float bottom = top - (row.place + 1) * (size.height + margin);

    auto& panel = scrollView_->add<LayerColor>(rowColor, Rect{margin, bottom, size.width, size.height});
    addLabel(panel, localize(row.titleKey), size.at(0.5f, 0.93f), 0.12f * size.height);
    const auto [left, right] = catalogue::forSale(row.kind);
    addCard(panel, left, row.leftPicture, 0.25f);
    addCard(panel, right, row.rightPicture, 0.75f);
}

// The tap handler keeps a reference to the card, which is a child of the row, and its own copy of
// the item. An item that is already unlocked is shown as sold from the start.
void StoreScene::addCard(Node& row, Item item, std::string_view pictureFrame, float across) {
    auto& card = row.add<ShopItem>();
    card.setName(catalogue::label(item));
    card.setPosition(row.contentSize().at(across, 0.45f));
    card.setContentSize(Size{0.4f, 0.44f} * row.contentSize().width);
    card.initForItems("", std::to_string(catalogue::price(item.kind)), pictureFrame,
                      [this, item, &card](TarqButton&) { sell(item, card); });
    if (!catalogue::isLocked(item))
        card.setSold(soldOpacity);
}

void StoreScene::scrollToBottom() {
    scrollView_->scrollToBottom(0.8f);
}

// Selling

void StoreScene::sell(Item item, ShopItem& card) {
    // A failed purchase ends here, before the card, the selection or the sales log is touched.
    if (!catalogue::buy(item)) {
        catalogue::warnOfShortage(*this);
        SoundPlayer::playSound(SoundNames::AccessDenied);
        return;
    }
    card.setSold(soldOpacity);
    // The upper bound is the last index, so the pick stays within the three sounds.
    SoundPlayer::playSound(purchaseSounds[randomInt(0, purchaseSounds.size() - 1)]);
    use(item);
    catalogue::logSale(item);
}

void StoreScene::use(Item item) {
    // Read before select(), after which the player's deck is already the new one and the old atlas
    // could no longer be named. A background needs no step here beyond the selection.
    const int oldDeck = Player::getInstance().selectedDeck();
    catalogue::select(item);
    if (item.kind == ItemKind::Skin) {
        navigation().changeBg();
        header_->changeColor();
    } else if (item.kind == ItemKind::Deck) {
        spriteFrames().unloadAtlas(nameutils::deckAtlas(oldDeck));
        cardutils::loadDeckAtlas();
    }
}

void StoreScene::update() {
    const Size size = contentSize();
    addBalanceButton(*this, size.at(0.5f, 1.2f), contentRect.width, popupZOrder)
        .run(sequence(moveBy(0.4f, size.at(0, -0.33f)), delay(1), moveBy(0.35f, size.at(0, 0.35f)), removeSelf()));
}

} // namespace solitaire
