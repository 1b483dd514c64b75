// Labels are scaled by their height alone, so it is up to each translation to fit. This walks through every shot.
#include "screenshots/shots.h"
#include "ui/BaseComponent.h"
#include "ui/SimpleHeader.h"
#include "ui/TarqNavigationBar.h"
#include "ui/TarqPickerView.h"

namespace solitaire {
namespace {

/// The least room between a label and its neighbour, or an edge.
constexpr float breathingSpace = 4;

template <class Kind>
bool isA(const Node& node) {
    return dynamic_cast<const Kind*>(&node) != nullptr;
}

/// A line is higher than its letters.
Rect inkOf(const Label& label) {
    const Rect line = label.worldBox();
    return {line.x - breathingSpace, line.y + 0.2f * line.height, line.width + 2 * breathingSpace, 0.6f * line.height};
}

/// The popup, header or screen that a label belongs to. The labels of different ones cover each other by design.
const Node& sheetOf(const Node& node) {
    const bool isSheet = isA<BaseComponent>(node) || isA<SimpleHeader>(node) || isA<TarqBaseLayer>(node);
    return isSheet || !node.parent() ? node : sheetOf(*node.parent());
}

bool liesAcross(Rect inner, Rect outer) {
    return inner.x >= outer.x && inner.right() <= outer.right();
}

/// What a label is written on: its long button (a round one has its title underneath), its tab, or else its sheet.
const Node& groundOf(const Label& label, const Stage& stage) {
    const Node& holder = *label.parent();
    if (isA<TarqButton>(holder) && holder.worldBox().width > 2 * holder.worldBox().height)
        return holder;
    return isA<TarqNavigationBar>(holder) ? *stage.findSprite("activeNavBar.png") : sheetOf(label);
}

bool isInPicker(const Node& node) {
    return isA<TarqPickerView>(node) || (node.parent() && isInPicker(*node.parent()));
}

/// Leaves out the prices that a picker carries in and out of view, and the points that float off the score.
bool isReadable(const Label& label) {
    return !label.text().empty() && label.opacity() > 0 && Stage::isShown(label) && !isInPicker(label) &&
           !label.text().starts_with('-');
}

void expectTextsToFit(const Stage& stage) {
    std::vector<const Label*> seen;
    for (const Label* label : stage.findAll<Label>()) {
        if (!isReadable(*label))
            continue;
        const Rect ink = inkOf(*label);
        const Node& sheet = sheetOf(*label);
        EXPECT_TRUE(liesAcross(ink, groundOf(*label, stage).worldBox())) << label->text() << " leaves its place";
        for (const Label* other : seen)
            EXPECT_FALSE(&sheetOf(*other) == &sheet && ink.intersects(inkOf(*other)))
                << label->text() << " runs into " << other->text();
        seen.push_back(label);
    }
}

class TextFitTest : public testing::TestWithParam<const char*> {};

TEST_P(TextFitTest, NoLabelLeavesItsPlaceOrRunsIntoAnother) {
    for (const Shot& shot : allShots()) {
        SCOPED_TRACE(shot.name);
        Stage stage({.language = GetParam()});
        shot.arrange(stage);
        expectTextsToFit(stage);
    }
}

INSTANTIATE_TEST_SUITE_P(In, TextFitTest, testing::ValuesIn(languageCodes),
                         [](const auto& code) { return std::string(code.param); });

} // namespace
} // namespace solitaire
