#include "screens/profile/ModePanel.h"

#include "core/Localization.h"
#include "engine/io/UserDefaults.h"
#include "ui/TarqBaseLayer.h"
#include "ui/pictures.h"

#include <algorithm>
#include <array>

namespace solitaire {
namespace {

constexpr std::string_view lastTabKey = "statHelpIndex";

struct Tab {
    GameType mode;
    const char* icon;
    const char* titleKey;
};

// clang-format off
constexpr std::array tabs{
    Tab{GameType::DrawOne,     "btn_draw_one.png",     "GT_D1"},
    Tab{GameType::DrawThree,   "btn_draw_three.png",   "GT_D3"},
    Tab{GameType::WinningDeal, "btn_winning_deal.png", "GT_WD"},
    Tab{GameType::Duel,        "btn_duel.png",         "GT_DUEL"},
    Tab{GameType::Tournament,  "btn_tournament.png",   "GT_TOUR"},
};
// clang-format on

// Shares of the panel's height
constexpr float firstRow = 0.85f;
constexpr float rowPitch = 0.13f;
constexpr float textHeight = 0.07f;
// Shares of its width
constexpr float margin = 0.1f;
constexpr float smallestGap = 0.06f;

} // namespace

ModePanel::ModePanel(Rect frame) : LayerColor(transparent, frame) {}

int ModePanel::lastTappedTab() {
    const int stored = userDefaults().getInt(lastTabKey);
    return stored >= 0 && stored < std::ssize(tabs) ? stored : 0;
}

void ModePanel::initOptions(int tab) {
    fillForStat(tab);
    addTabBar(tab);
}

void ModePanel::addRow() {
    const Size size = contentSize();
    const float up = firstRow - rowPitch * static_cast<float>(labels_.size());
    Label& title = addLabel(*this, "", size.at(margin, up), textHeight * size.height);
    title.setAnchor(anchor::left);
    title.setColor(white);
    Label& value = addLabel(*this, "", size.at(1 - margin, up), textHeight * size.height);
    value.setAnchor(anchor::right);
    labels_.push_back({title, value});
}

void ModePanel::addTabBar(int selected) {
    std::vector<std::string> icons;
    std::vector<std::string> titles;
    for (const Tab& tab : tabs) {
        icons.emplace_back(tab.icon);
        titles.push_back(localize(tab.titleKey));
    }
    auto& bar = add<TarqNavigationBar>(Rect{0, 0, contentSize().width, 0.15f * contentRectFor(visibleSize()).width});
    bar.initOptions(icons, titles, selected);
    bar.delegate = this;
}

void ModePanel::fillForStat(int tab) {
    const std::vector<Row> rows = rowsFor(tabs.at(tab).mode);
    while (labels_.size() < rows.size())
        addRow();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        labels_[i].title.setText(localize(rows[i].titleKey));
        labels_[i].value.setText(rows[i].value);
    }
    fitRows();
}

void ModePanel::fitRows() {
    // The text grows with the panel's height, so on a tall screen a long title could run into its value.
    const float room = (1 - 2 * margin - smallestGap) * contentSize().width;
    float scale = textHeight * contentSize().height / labels_.front().title.contentSize().height;
    for (const auto& [title, value] : labels_)
        scale = std::min(scale, room / (title.contentSize().width + value.contentSize().width));
    for (const auto& [title, value] : labels_) {
        title.setScale(scale);
        value.setScale(scale);
    }
}

void ModePanel::buttonClicked(int index) {
    fillForStat(index);
    userDefaults().setInt(lastTabKey, index);
}

} // namespace solitaire
