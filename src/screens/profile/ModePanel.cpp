/*
 * Shows the rows that a derived class returns from rowsFor, and switches them by tab. initOptions
 * fills the first rows and adds the bar; from then on the bar calls buttonClicked, which rewrites
 * the same labels, fits them again and stores the tab.
 */
#include "screens/profile/ModePanel.h"

#include "core/Localization.h"
#include "engine/io/UserDefaults.h"
#include "screens/counters.h"
#include "screens/menu/ModeButton.h"
#include "ui/TarqBaseLayer.h"
#include "ui/pictures.h"

#include <algorithm>

namespace solitaire {
namespace {

constexpr std::string_view lastTabKey = "statHelpIndex";

// Shares of the panel's height
constexpr float firstRow = 0.85f;
constexpr float rowPitch = 0.13f;
constexpr float textHeight = 0.07f;
// Shares of its width
constexpr float margin = 0.1f;
constexpr float smallestGap = 0.06f;

} // namespace

// No rows are filled here: rowsFor is pure virtual and cannot reach the derived class from this
// constructor, so initOptions has to follow.
ModePanel::ModePanel(Rect frame) : LayerColor(transparent, frame) {}

int ModePanel::lastTappedTab() {
    return indexOrFirst(userDefaults().getInt(lastTabKey), std::ssize(modeButtons));
}

void ModePanel::initOptions(int tab) {
    fillForStat(tab);
    addTabBar(tab);
}

void ModePanel::addRow() {
    const Size size = contentSize();
    // The number of rows so far sets the height: 0.85 for the first, then 0.72, 0.59 and so on.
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
    for (const ModeButton& mode : modeButtons) {
        icons.emplace_back(mode.frame);
        titles.push_back(localize(mode.titleKey));
    }
    auto& bar = add<TarqNavigationBar>(Rect{0, 0, contentSize().width, 0.15f * contentRectFor(visibleSize()).width});
    bar.initOptions(icons, titles, selected);
    bar.delegate = this;
}

void ModePanel::fillForStat(int tab) {
    // A tab past the end shows the last mode. A negative one does too, since it becomes a huge
    // unsigned number.
    const std::vector<Row> rows = rowsFor(modeButtons[std::min<std::size_t>(tab, modeButtons.size() - 1)].type);
    // Labels are only ever added, normally all on the first fill.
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
    // One scale serves all rows, the smallest that any needs. In a panel of 400 by 500 a label 40
    // high asks for 35 / 40 = 0.875, but a title and value 370 wide together have room for 296, so
    // every row gets 0.8. front() needs at least one row.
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
    // Stored on a tap only; opening a panel through initOptions leaves the stored tab alone.
    userDefaults().setInt(lastTabKey, index);
}

} // namespace solitaire
