/*
 * Recognises the screens and popups of the game in its tree of nodes and counts how often each
 * comes into view. A table pairs each name with a predicate on a node; lookAt() walks the upper
 * layers of the scene and collects the names whose predicates hold. look() compares them with
 * those of the previous call and counts only the newcomers, so it has to be called often enough to
 * catch what shows briefly.
 */
#include "Sights.h"

#include "app/SplashScene.h"
#include "compete/SelectBetScreen.h"
#include "compete/TournamentScene.h"
#include "core/Localization.h"
#include "engine/scene/OutlineLabel.h"
#include "screens/MenuScene.h"
#include "screens/OptionsScene.h"
#include "screens/ProfileScene.h"
#include "screens/StoreScene.h"
#include "screens/houseads/HouseAdView.h"
#include "screens/menu/AboutUsView.h"
#include "screens/menu/PricePreviewView.h"
#include "screens/profile/HelpView.h"
#include "screens/profile/PlayerStatView.h"
#include "screens/review/RateView.h"
#include "screens/reward/DailyRewardView.h"
#include "table/ExitScreen.h"
#include "table/GameScene.h"
#include "table/ReplayScreen.h"
#include "table/WinScreen.h"
#include "ui/TarqActivityIndicator.h"
#include "ui/WarningView.h"

namespace solitaire {
namespace {

// Compares the exact type, where dynamic_cast would accept derived classes too. lookAt() relies on
// this: it skips plain sprites, but not nodes of a class derived from Sprite.
template <class Type>
bool is(const Node& node) {
    return typeid(node) == typeid(Type);
}

template <GameType type>
bool isTable(const Node& node) {
    // The type is tested first, which makes the cast valid.
    return is<GameScene>(node) && static_cast<const GameScene&>(node).gameState().gameType == type;
}

template <class Type, class Parent>
bool isOn(const Node& node) {
    // Looks at the direct parent alone and needs one; lookAt() passes only children.
    return is<Type>(node) && is<Parent>(*node.parent());
}

// Takes for granted that a table hangs directly below a ParallaxScene. Such a table also matches
// the sight for its type of game, so one node can yield two names.
bool isResumedTable(const Node& node) {
    return is<GameScene>(node) &&
           static_cast<const ParallaxScene*>(node.parent())->gameState() == GAME_STATE::GS_SAVED_GAME;
}

template <WarningType type>
bool isWarning(const Node& node) {
    // Warnings share one class and differ in their text. A type of value 2 is recognised by a
    // label that reads as the translation of "W_TYPE_2" in the current language.
    return is<WarningView>(node) && std::ranges::any_of(node.children(), [](const auto& child) {
               const auto* label = dynamic_cast<const OutlineLabel*>(child.get());
               return label && label->text() == localize("W_TYPE_" + std::to_string(static_cast<int>(type)));
           });
}

struct Sight {
    std::string_view name;
    bool (*matches)(const Node&);
};

constexpr std::array sights{
    Sight{"splash", is<SplashScene>},
    Sight{"menu", is<MenuScene>},
    Sight{"options", isOn<OptionsScene, ParallaxScene>},
    Sight{"options over the table", isOn<OptionsScene, GameScene>},
    Sight{"store", is<StoreScene>},
    Sight{"profile", is<ProfileScene>},
    Sight{"statistics", is<PlayerStatView>},
    Sight{"help", is<HelpView>},
    Sight{"credits", is<AboutUsView>},
    Sight{"fee preview", is<PricePreviewView>},
    Sight{"daily reward", is<DailyRewardView>},
    Sight{"rating prompt", is<RateView>},
    Sight{"house ad", is<HouseAdView>},
    Sight{"bets", is<SelectBetScreen>},
    Sight{"bracket", is<TournamentScene>},
    Sight{"Draw One", isTable<GameType::DrawOne>},
    Sight{"Draw Three", isTable<GameType::DrawThree>},
    Sight{"Winning Deal", isTable<GameType::WinningDeal>},
    Sight{"duel", isTable<GameType::Duel>},
    Sight{"tournament match", isTable<GameType::Tournament>},
    Sight{"resumed game", isResumedTable},
    Sight{"exit dialog", is<ExitScreen>},
    Sight{"replay dialog", is<ReplayScreen>},
    Sight{"result", is<WinScreen>},
    Sight{"busy menu", isOn<TarqActivityIndicator, MenuScene>},
    Sight{"busy table", isOn<TarqActivityIndicator, GameScene>},
    Sight{"busy bracket", isOn<TarqActivityIndicator, TournamentScene>},
    Sight{"leave the tournament?", isWarning<WarningType::LeaveTournament>},
    Sight{"leave the duel?", isWarning<WarningType::LeaveDuel>},
    Sight{"leave the game?", isWarning<WarningType::LeaveGame>},
    Sight{"no connection", isWarning<WarningType::InternetRequired>},
    Sight{"too few chips", isWarning<WarningType::NotEnoughTokens>},
    Sight{"session expired", isWarning<WarningType::SessionExpired>},
};

/// Screens and popups lie no deeper in the scene than this.
constexpr int deepestPopup = 3;

void lookAt(const Node& parent, int depth, std::set<std::string_view>& found) {
    for (const auto& node : parent.children()) {
        // Most nodes are these, and none of them is a sight or holds one.
        if (is<CardInterface>(*node) || is<Sprite>(*node))
            continue;
        for (const Sight& sight : sights)
            if (sight.matches(*node))
                found.insert(sight.name);
        // The scene's children have depth 1. Layers at depths 1 and 2 are entered, and those at 3
        // are still matched but not entered.
        if (depth < deepestPopup && dynamic_cast<const TarqBaseLayer*>(node.get()))
            lookAt(*node, depth + 1, found);
    }
}

} // namespace

std::set<std::string> Sights::all() {
    std::set<std::string> names;
    for (const Sight& sight : sights)
        names.emplace(sight.name);
    return names;
}

// Something that is gone for one call and then back counts twice; two of a kind at the same time
// count once. Keeping views in inView_ is possible because the names are string literals, which
// outlive it.
void Sights::look(const GameHarness& game) {
    std::set<std::string_view> found;
    lookAt(game.scene(), 1, found);
    for (const std::string_view name : found)
        if (!inView_.contains(name))
            ++seen_[std::string(name)];
    inView_ = std::move(found);
}

} // namespace solitaire
