/*
 * Lays out the colour selector, the switches and the two pickers, and turns what they report into
 * changes of the player's record. The scene comes in two forms: createScene() makes a full screen
 * without a delegate, and embedIn() lays a panel over a host whose delegate hears of the changes.
 * Choosing a locked colour or pressing a buy button leads to sell(), and a sale, like a change of
 * colour, rebuilds the whole scene instead of updating its controls. The preview pictures are held
 * from layout until the scene exits.
 */
#include "screens/OptionsScene.h"

#include "cards/cardutils.h"
#include "core/Localization.h"
#include "core/Player.h"
#include "core/SoundPlayer.h"
#include "core/colorutils.h"
#include "core/nameutils.h"
#include "engine/render/SpriteFrameCache.h"
#include "screens/counters.h"
#include "screens/titlebar.h"
#include "services/ThirdPartyManager.h"
#include "ui/Navigation.h"
#include "ui/TarqButton.h"
#include "ui/ornaments.h"
#include "ui/pictures.h"

namespace solitaire {
namespace {

// Both enumerations start at 0, so a switch and a picker may share a tag. They are told apart by
// the callback that reports them.
enum SwitchTag { leftHandSwitch, soundSwitch };
enum PickerTag { deckPicker, backgroundPicker };
constexpr int colorSelectorTag = 4320;

// Decks count from 1 but picker indices from 0, so index 2 is deck 3. Backgrounds and skins use
// the index as it is.
constexpr int firstDeck = 1;

// Shares of the layer's width
constexpr float barHeight = 0.1f;
constexpr float captionHeight = 0.04f;
// Share of the layer's height that a picker takes with its header
constexpr float sectionHeight = 0.33f;

struct SwitchLayout {
    SwitchTag tag;
    const char* captionKey;
    // Names the field that holds the switch's state, so addSwitches() can read it from the current
    // record for any row of the table.
    bool PlayerPreferenceInfo::*state;
    float across;
};

constexpr std::array switches{
    SwitchLayout{leftHandSwitch, "OPT_LEFT_HAND", &PlayerPreferenceInfo::leftHanded, 0.25f},
    SwitchLayout{soundSwitch, "OPT_SOUND", &PlayerPreferenceInfo::sound, 0.75f},
};

const PlayerPreferenceInfo& preferences() {
    return Player::getInstance().preferenceInfo;
}

} // namespace

struct OptionsScene::PickerLayout {
    PickerTag tag;
    ItemKind kind;
    // The item number at the picker's index 0, subtracted to find an item's preview.
    int firstNumber;
    const char* titleKey;
    float bottom;         ///< Share of the layer's height.
    float buyButtonWidth; ///< Share of a preview's width.
};

std::shared_ptr<OptionsScene> OptionsScene::createScene() {
    auto options = std::make_shared<OptionsScene>();
    options->setName("optionsScene");
    options->initOptions();
    ThirdPartyManager::logScreen("OptionsScreen");
    return options;
}

// The host owns the panel, and the delegate must outlive it. The frame is set before
// initOptions(), which derives every position from the content size. It leaves a tenth of the host
// free on each side.
OptionsScene& OptionsScene::embedIn(Node& host, OptionsDelegate& delegate) {
    const auto [width, height] = host.contentSize();
    auto options = std::make_shared<OptionsScene>();
    options->delegate_ = &delegate;
    options->setFrame({0.1f * width, 0.1f * height, 0.8f * width, 0.8f * height});
    options->setFill(colorutils::appPopUpBGColor());
    options->setTag(embeddedTag);
    addPanelRim(*options, options->contentSize(), 0, -1);
    addPanelShade(*options);
    options->initOptions();
    return host.addChild(std::move(options), embeddedZOrder);
}

// Layout

void OptionsScene::initOptions() {
    // The backgrounds fill the layer's height from 0 to 0.33 and the decks from 0.33 to 0.66, just
    // below the switches at 0.68. Changing `sectionHeight` moves the pickers but not the switches.
    constexpr PickerLayout decks{deckPicker, ItemKind::Deck, firstDeck, "OPS_DECKS", sectionHeight, 0.8f};
    constexpr PickerLayout backgrounds{backgroundPicker, ItemKind::Background, 0, "OPS_BGS", 0, 0.9f};

    // The pickers are built before the scene is entered, so they cannot wait for onEnter() to load
    // the previews.
    catalogue::loadPreviews();
    addTouchHandler(true);
    listenForBackKey(leaveForMenu);

    addTitleBar(*this, "OPS_SETTINGS", barHeight * contentSize().width, [this] { closeButtonPressed(); });
    addColorSelector();
    addSwitches();
    addPicker(decks, nameutils::deckNames(), Player::getInstance().selectedDeck() - firstDeck);
    addPicker(backgrounds, nameutils::bgNames(), indexOrFirst(preferences().background, nameutils::backgroundCount));
}

void OptionsScene::addColorSelector() {
    std::vector<Color> swatches;
    std::vector<int> locked;
    for (int skin = 0; skin < catalogue::skinCount; ++skin) {
        swatches.push_back(colorutils::getSkinColor(skin));
        // A swatch's position is its skin number, so the locked numbers serve directly as indices
        // into the selector.
        if (catalogue::isLocked({ItemKind::Skin, skin}))
            locked.push_back(skin);
    }

    const auto [width, height] = contentSize();
    addLabel(*this, localize("OPT_COLOR"), contentSize().at(0.5f, 0.91f), captionHeight * width);
    auto& selector = add<TarqRadioButton>(Rect{0.2f * width, 0.82f * height, 0.6f * width, barHeight * width});
    selector.delegate = this;
    selector.setTag(colorSelectorTag);
    selector.initOptions(swatches, indexOrFirst(preferences().skin, catalogue::skinCount));
    selector.addDisabledForIndices(locked);
    addControlRim(selector);
}

void OptionsScene::addSwitches() {
    const auto [width, height] = contentSize();
    const Size size = Size{0.25f, barHeight} * width;
    for (const SwitchLayout& layout : switches) {
        // `across` marks the middle of the switch: at 0.25, with a width of 0.25, it spans 0.125
        // to 0.375 of the layer, and the caption is placed at the same middle.
        auto& button = add<TarqSwitchButton>(
            Rect{layout.across * width - size.width / 2, 0.68f * height, size.width, size.height});
        button.initOptions(preferences().*layout.state, layout.tag, TarqSwitchButton::Look::themed());
        button.delegate = this;
        addLabel(*this, localize(layout.captionKey), contentSize().at(layout.across, 0.77f), captionHeight * width);
    }
}

void OptionsScene::addPicker(const PickerLayout& layout, const std::vector<std::string>& previews, int selected) {
    const auto [width, height] = contentSize();
    // The header takes its height out of the section. In a layer of 1000 by 2000 a section is 660
    // high: 560 for the picker and 100 for the header above it.
    const Rect frame{0, layout.bottom * height, width, sectionHeight * height - barHeight * width};
    addHeader(*this, layout.titleKey, {0, frame.top(), width, barHeight * width});

    auto& picker = add<TarqPickerView>(frame);
    picker.setTag(layout.tag);
    picker.initOptions(previews, selected);
    picker.delegate = this;
    for (const Item item : catalogue::forSale(layout.kind))
        if (catalogue::isLocked(item))
            addBuyButton(picker.item(item.number - layout.firstNumber), item, layout.buyButtonWidth);
}

void OptionsScene::addBuyButton(Sprite& preview, Item item, float widthShare) {
    const float width = widthShare * preview.contentSize().width;
    // The callback copies `item`, because it runs long after the loop that supplied it has ended.
    addButton(preview,
              {.frame = "bttn_auto_complete.png",
               .position = preview.contentSize().at(0.5f, 0.35f),
               .size = {width, width / 4},
               .tag = item.number},
              [this, item](TarqButton&) { sell(item); })
        .setTitleWithImage(std::to_string(catalogue::price(item.kind)), coinFrame);
}

// What the controls report

bool OptionsScene::radioButtonSelected(int index) {
    // The result tells whether the selector may move to the index. A locked colour is refused even
    // when the purchase succeeds, as sell() has then already applied it and rebuilt the scene.
    if (index < 0 || index >= catalogue::skinCount)
        return false;
    const Item skin{ItemKind::Skin, index};
    if (!catalogue::isLocked(skin))
        return true;
    sell(skin);
    return false;
}

void OptionsScene::indexChanged(int index) {
    use({ItemKind::Skin, index});
    reloadScene();
}

void OptionsScene::switchButtonStateChanged(int tag, bool on) {
    // The left-hand setting is stored and saved here. The sound setting is left to SoundPlayer,
    // which flips its own state and is not given `on`.
    if (tag == leftHandSwitch) {
        Player& player = Player::getInstance();
        player.preferenceInfo.leftHanded = on;
        player.save();
        if (delegate_)
            delegate_->leftHandOptionChanged(on);
    } else if (tag == soundSwitch) {
        SoundPlayer::toggleSound();
        if (delegate_)
            delegate_->soundOptionChanged(on);
    }
}

void OptionsScene::pickerViewIndexChanged(int tag, int index) {
    const Item item = tag == deckPicker ? Item{ItemKind::Deck, firstDeck + index} : Item{ItemKind::Background, index};
    // Scrolling to a locked item changes nothing in the record; it is put to use only once its buy
    // button has led to a sale.
    if (!catalogue::isLocked(item))
        use(item);
}

// Choosing, buying and leaving

void OptionsScene::use(Item item) {
    // Read before select(), after which the record names the new deck and the wrong atlas would be
    // unloaded.
    const int oldDeck = Player::getInstance().selectedDeck();
    catalogue::select(item);
    if (item.kind == ItemKind::Background && delegate_)
        delegate_->backgroundOptionChanged(item.number);
    if (item.kind == ItemKind::Deck) {
        // The delegate hears of the new deck while the old atlas is still loaded, so it can change
        // its cards before their pictures go.
        if (delegate_)
            delegate_->deckOptionChanged(item.number);
        spriteFrames().unloadAtlas(nameutils::deckAtlas(oldDeck));
    }
}

void OptionsScene::sell(Item item) {
    // Without a purchase the warning is all that happens: nothing is logged, chosen or rebuilt.
    if (!catalogue::buy(item)) {
        catalogue::warnOfShortage(*this);
        return;
    }
    catalogue::logSale(item);
    // What has been bought is put to use at once. The rebuilding that follows also drops its buy
    // button, since the locks are looked up anew.
    use(item);
    reloadScene();
}

void OptionsScene::reloadScene() {
    if (fullScreen()) {
        navigation().showOptions();
        navigation().changeBg();
        return;
    }
    Node& host = *parent();
    delegate_->colorChanged();
    removeFromParent();
    embedIn(host, *delegate_);
}

void OptionsScene::closeButtonPressed() {
    if (fullScreen()) {
        leaveForMenu();
        return;
    }
    // Outside full screen the delegate is used without a check, which holds because embedIn() sets
    // it. It is told while the panel is still attached to its host.
    delegate_->optionsSceneRemoved();
    removeFromParent();
}

void OptionsScene::onEnter() {
    // An exit unloads the previews, so a scene that is entered again needs them back.
    catalogue::loadPreviews();
}

void OptionsScene::onExit() {
    catalogue::unloadPreviews();
    // Picking a deck only unloads. This is the one place that every way out passes, the host's own end included.
    spriteFrames().unloadAtlas("iconsandcards.plist");
    cardutils::loadDeckAtlas();
}

} // namespace solitaire
