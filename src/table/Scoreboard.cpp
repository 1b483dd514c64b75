/*
 * Writes the score, the moves and the time into three labels over a tinted strip, and floats each
 * change of score past the score label. The labels are made once, in the constructor, and stay on
 * the table; later figures all pass through one writer, which refits them to their column. Sizes
 * are shares of the card's height and the table's width.
 */
#include "table/Scoreboard.h"

#include "core/Localization.h"
#include "core/timeconversion.h"
#include "table/animation.h"
#include "table/layers.h"
#include "ui/pictures.h"

namespace solitaire {
namespace {

constexpr Color stripColor{35, 35, 35, 35};
constexpr float columnShare = 0.33f;
constexpr float widestTextShare = 0.315f;

// In card heights.
constexpr float stripHeight = 0.48f;
constexpr float textHeight = 0.33f;
constexpr float textDrop = 0.25f;

constexpr float differenceMagnification = 1.5f;
constexpr float floatDistance = 20;
constexpr float floatSeconds = 0.6f;

} // namespace

// `table_` and `cardHeight_` have to be declared before the labels, because `addColumn` reads both
// while the members are still being initialised.
Scoreboard::Scoreboard(Node& table, float cardHeight)
    : table_(table), cardHeight_(cardHeight), score_(addColumn(0)), moves_(addColumn(1)), time_(addColumn(2)) {
    const auto [width, height] = table.contentSize();
    table.add<LayerColor>(stripColor, Rect{0, height - stripHeight * cardHeight, width, stripHeight * cardHeight});
    showScore(0);
    showMoves(0);
    showTime(0);
}

void Scoreboard::showScore(int score) {
    write(score_, localize("GAME_SCORE", std::to_string(score)));
}

void Scoreboard::showMoves(int moves) {
    write(moves_, localize("GAME_MOVE", std::to_string(moves)));
}

void Scoreboard::showTime(int seconds) {
    write(time_, timeconversion::convertToTimeFormat(seconds));
}

void Scoreboard::showDifference(int difference) {
    const Vec2 start = score_.position() + Vec2{randomReal(0, 45), randomReal(-10, 0)};
    Label& label = addLabel(table_, std::to_string(difference), start,
                            differenceMagnification * textHeight * cardHeight_, layers::scoreDifference);
    label.setColor(animation::generateColorForNumber(difference));
    const Vec2 drift{0, difference > 0 ? floatDistance : -floatDistance};
    // The label takes itself off the table when the drift ends, so nothing has to keep track of
    // it.
    label.run(sequence(spawn(moveBy(floatSeconds, drift), fadeTo(floatSeconds, 100)), removeSelf()));
}

Label& Scoreboard::addColumn(int column) const {
    // The column centres come to 0.17, 0.5 and 0.83 of the table's width.
    const Vec2 top = table_.contentSize().at(0.17f + columnShare * static_cast<float>(column), 1);
    return addLabel(table_, "", top - Vec2{0, textDrop * cardHeight_}, textHeight * cardHeight_, layers::scoreboard);
}

void Scoreboard::write(Label& label, std::string text) const {
    label.setText(std::move(text));
    fitInto(label, {widestTextShare * table_.contentSize().width, textHeight * cardHeight_});
}

} // namespace solitaire
