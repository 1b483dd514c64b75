/*
 * Lays out its tabs from two numbers, the tab count and the current index: `poseOf` turns them
 * into a position and magnification for any tab. `addTab` applies the pose directly when the bar
 * is built, and `buttonClicked` animates towards it after a change. A tap is matched against the
 * icons and then takes the same path as a change made from outside.
 */
#include "ui/TarqNavigationBar.h"

#include "core/colorutils.h"
#include "ui/nodeutils.h"
#include "ui/pictures.h"

#include <algorithm>

namespace solitaire {
namespace {

enum class Animation { Selection = 1111, TitleMove, IconMove, IconScale };

constexpr float selectedWidthShares = 1.6f;
constexpr float selectedMagnification = 1.35f;
constexpr float moveSeconds = 0.2f;

} // namespace

TarqNavigationBar::TarqNavigationBar(Rect frame) {
    setFrame(frame);
}

void TarqNavigationBar::initOptions(const std::vector<std::string>& iconFrames, const std::vector<std::string>& titles,
                                    int selected) {
    const int count = static_cast<int>(iconFrames.size());
    // After this return the count is 0 and there is no highlight, so `buttonClicked` and
    // `userDrags` do nothing.
    if (count < 2 || titles.size() != iconFrames.size() || selected < 0 || selected >= count)
        return;
    // Both must be set before the first call of `poseOf` or `selectedWidth`, which divide by the
    // count and compare with the current index.
    tabCount_ = count;
    current_ = selected;

    const Size size = contentSize();
    addSprite(*this, "navBarDefault.png", size.center(), size).setColor(colorutils::simpleHeaderColor());
    highlight_ = &addSprite(*this, "activeNavBar.png", {poseOf(selected).icon.x, 0.55f * size.height},
                            {selectedWidth(), 1.1f * size.height});
    highlight_->setColor(colorutils::appBGColor());
    for (int i = 0; i < count; ++i)
        addTab(iconFrames[i], titles[i]);

    listenForTouches({.began = [this](const Touch& touch) { return covers(touch.location); },
                      .ended = [this](const Touch& touch) { tapped(touch.location); }});
}

void TarqNavigationBar::addTab(const std::string& iconFrame, const std::string& title) {
    // The tab's index is the number of tabs added so far, so the order of calls is the order on
    // the bar.
    const int index = static_cast<int>(tabs_.size());
    const Pose pose = poseOf(index);
    auto& icon = add<Sprite>(iconFrame);
    nodeutils::set_height(icon, contentSize().height / 1.6f);
    // The scale is taken after the height is set and before the magnification is applied, so it is
    // the resting scale that later poses multiply.
    const Tab& tab =
        tabs_.emplace_back(Tab{icon, addLabel(*this, title, pose.title, 0.35f * contentSize().height), icon.scale().y});
    icon.setPosition(pose.icon);
    icon.setScale(tab.iconScale * pose.magnification);
    // Unselected tabs have a title too, but a fully transparent one, ready to fade in.
    tab.title.setOpacity(index == current_ ? 255 : 0);
}

float TarqNavigationBar::selectedWidth() const {
    // With five tabs on a bar 500 wide, the selected one gets 160 and the other four 85 each.
    return selectedWidthShares * contentSize().width / static_cast<float>(tabCount_);
}

TarqNavigationBar::Pose TarqNavigationBar::poseOf(int index) const {
    const auto [width, height] = contentSize();
    // At least two tabs are needed here, or this would divide by zero.
    const float otherWidth = (width - selectedWidth()) / static_cast<float>(tabCount_ - 1);
    const float left = static_cast<float>(index) * otherWidth;
    if (index == current_) {
        const float x = left + selectedWidth() / 2;
        return {{x, 0.88f * height}, {x, 0.22f * height}, selectedMagnification};
    }
    // Tabs after the selected one shift by its extra width. In the same example with tab 2
    // selected, tab 3 would be centred at 297.5 and moves by 75 to 372.5, since the selected tab
    // ends at 330.
    const float x = left + otherWidth / 2 + (index > current_ ? selectedWidth() - otherWidth : 0);
    return {{x, 0.5f * height}, {x, 0.01f * height}, 1};
}

void TarqNavigationBar::tapped(Vec2 location) {
    // The bar claims touches anywhere on itself, but a tap that ends between the icons selects
    // nothing.
    const auto tab = std::ranges::find_if(tabs_, [location](const Tab& each) { return each.icon.covers(location); });
    if (tab != tabs_.end())
        buttonClicked(static_cast<int>(tab - tabs_.begin()));
}

void TarqNavigationBar::buttonClicked(int index) {
    if (index < 0 || index >= tabCount_)
        return;
    // Set first, because the poses below depend on it and the delegate may ask for `currentIndex`.
    current_ = index;
    if (delegate)
        delegate->buttonClicked(index);

    highlight_->restart(moveTo(moveSeconds, {poseOf(index).icon.x, highlight_->position().y}), Animation::Selection);
    // All tabs are moved, not just the old and the new one, since those between them shift too.
    for (int i = 0; i < tabCount_; ++i) {
        const Tab& tab = tabs_[i];
        const Pose pose = poseOf(i);
        // Moving and fading have separate tags, so both can run on one title together. The same
        // holds for moving and scaling an icon.
        tab.title.restart(moveTo(moveSeconds, pose.title), Animation::TitleMove);
        tab.title.restart(i == index ? fadeTo(0.4f, 255) : fadeTo(0.25f, 0), Animation::Selection);
        tab.icon.restart(moveTo(moveSeconds, pose.icon), Animation::IconMove);
        tab.icon.restart(scaleTo(moveSeconds, tab.iconScale * pose.magnification), Animation::IconScale);
    }
}

void TarqNavigationBar::userDrags(float distance) {
    // The highlight shifts by a third of the drag, relative to where it is. The next
    // `buttonClicked` sends it to an exact position, so these shifts do not add up for good.
    if (highlight_)
        highlight_->setPosition(highlight_->position() + Vec2{0.33f * distance, 0});
}

} // namespace solitaire
