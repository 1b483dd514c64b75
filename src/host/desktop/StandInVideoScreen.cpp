#include "host/desktop/StandInVideoScreen.h"

#include "core/Localization.h"
#include "core/nameutils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/OutlineLabel.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace solitaire {
namespace {

/// The game shows through a little, as it does behind a phone's ad before the video has begun.
constexpr Color backdrop{6, 8, 14, 238};
constexpr Color plate{24, 27, 36};
constexpr Color track{58, 62, 76};
constexpr Color progress{244, 194, 72};
constexpr Color text = white;
constexpr int captionOpacity = 150;

constexpr float titleSize = 34;
constexpr float secondsSize = 52;
constexpr float captionSize = 20;
constexpr float titleRise = 124;
constexpr float captionDrop = 112;

constexpr float plateRadius = 62;
constexpr float ringRadius = 50;
constexpr float ringWidth = 7;
/// Short enough that the round ends of the pieces make one smooth arc.
constexpr float degreesPerPiece = 4;

constexpr float fadeIn = 0.2f;

/// The ad network speaks the phone's language too. Its own typeface would do; the game's comes with the game.
OutlineLabel& addText(Node& parent, float size, const std::string& words, Vec2 at) {
    auto& label = parent.add<OutlineLabel>(nameutils::getTTFFont(), size, words);
    label.setPosition(at);
    label.setColor(text);
    return label;
}

Vec2 onCircle(Vec2 center, float radius, float degrees) {
    const float radians = degrees / degreesPerRadian;
    return center + Vec2{std::cos(radians), std::sin(radians)} * radius;
}

} // namespace

StandInVideoScreen::StandInVideoScreen(Size window)
    : ring_(add<DrawNode>()), seconds_(add<OutlineLabel>(nameutils::getTTFFont(), secondsSize, "")),
      center_(Rect::of(window).center()) {
    setContentSize(window);
    addChild(std::make_shared<LayerColor>(backdrop, Rect::of(window)), -1);
    addText(*this, titleSize, localize("VIDEO_PLAYING"), center_ + Vec2{0, titleRise});
    addText(*this, captionSize, localize("VIDEO_REWARD"), center_ - Vec2{0, captionDrop}).setOpacity(captionOpacity);
    seconds_.setPosition(center_);
    seconds_.setColor(text);
    showTimeLeft(1, 0);

    setCascading(true);
    setOpacity(0);
    run(fadeTo(fadeIn, 255));
}

void StandInVideoScreen::showTimeLeft(float left, int seconds) {
    drawRing(std::clamp(left, 0.0f, 1.0f));
    if (seconds > 0)
        seconds_.setText(std::to_string(seconds));
}

const std::string& StandInVideoScreen::secondsShown() const {
    return seconds_.text();
}

void StandInVideoScreen::drawRing(float left) {
    ring_.clear();
    ring_.drawCircle(center_, plateRadius, plate);
    ring_.drawCircle(center_, ringRadius + ringWidth / 2, track);
    ring_.drawCircle(center_, ringRadius - ringWidth / 2, plate);

    // What is left runs clockwise from the top, and its end winds back towards the top as the video plays.
    constexpr float top = 90;
    const float sweep = 360 * left;
    const int pieces = static_cast<int>(std::ceil(sweep / degreesPerPiece));
    for (int piece = 0; piece < pieces; ++piece) {
        const float from = top - sweep * static_cast<float>(piece) / static_cast<float>(pieces);
        const float to = top - sweep * static_cast<float>(piece + 1) / static_cast<float>(pieces);
        ring_.drawLine(onCircle(center_, ringRadius, from), onCircle(center_, ringRadius, to), ringWidth, progress);
    }
}

} // namespace solitaire
