#include "engine/scene/TextField.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/base/Utf8.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/OutlineFont.h"
#include "engine/scene/OutlineLabel.h"

#include <cmath>

namespace engine {
namespace {

constexpr float blinkSeconds = 0.5f;
constexpr float touchMargin = 8;

/// Anything can be typed. What would draw as nothing must still show, or it could not be told from nothing: one
/// question mark for each character that the font cannot draw whole, or that has nothing to see on its own, such as
/// a filler or a zero-width space. What no font need draw, such as a variation selector, is left out of a character
/// where the font lacks it, as the font would only complain of it.
std::string withStandIns(std::string_view text, const OutlineFont& font) {
    std::string shown;
    while (!text.empty()) {
        const std::string_view character = utf8::takeFirstVisible(text);
        std::string drawn;
        bool drawable = true;
        bool seen = false;
        for (std::string_view rest = character; !rest.empty();) {
            const std::string_view piece = utf8::firstCharacters(rest, 1);
            const char32_t code = utf8::takeFirst(rest);
            const bool invisible = utf8::isInvisible(code);
            if (code >= ' ' && code != utf8::replacement && font.provides(code))
                drawn += piece;
            else
                drawable = drawable && invisible;
            seen = seen || !invisible;
        }
        shown += drawable && seen ? drawn : "?";
    }
    return shown;
}

} // namespace

TextField::TextField(Style style)
    : style_(std::move(style)), label_(add<OutlineLabel>(style_.fontFile, style_.fontSize, "")),
      cursor_(add<OutlineLabel>(style_.fontFile, style_.fontSize, "|")) {
    setAnchor(anchor::middle);
    label_.setAnchor(anchor::bottomLeft);
    cursor_.setAnchor(anchor::bottomLeft);
    cursor_.setColor(style_.textColor);
    cursor_.run(repeatForever(sequence(delay(blinkSeconds), fadeTo(0, 0), delay(blinkSeconds), fadeTo(0, 255))));
    refresh();

    // It hears of every tap that comes this far, since one elsewhere ends the editing.
    listenForTouches({.began = [](const Touch&) { return true; },
                      .ended = [this](const Touch& touch) { isHit(touch.location) ? beginEditing() : endEditing(); },
                      .swallows = false});
}

void TextField::setText(std::string_view text) {
    pendingJoiners_.clear();
    keep(text);
}

void TextField::insert(std::string_view typed) {
    std::string_view text = typed;
    std::string joiners;
    // The joiners at the end wait, unseen, for what they are to join.
    while (text.ends_with(utf8::joiner)) {
        text.remove_suffix(utf8::joiner.size());
        joiners += utf8::joiner;
    }
    if (!text.empty()) {
        keep(text_ + pendingJoiners_ + std::string(text));
        pendingJoiners_.clear();
    }
    pendingJoiners_ += joiners;
}

void TextField::eraseLast() {
    pendingJoiners_.clear();
    if (!text_.empty())
        keep(utf8::firstVisible(text_, utf8::visibleLength(text_) - 1));
}

void TextField::keep(std::string_view text) {
    text_ = std::string(utf8::firstVisible(utf8::withoutLooseJoiners(text), style_.maxCharacters));
    refresh();
}

bool TextField::isEditing() const {
    return director().input().focus() == this;
}

void TextField::beginEditing() {
    director().input().setFocus(this);
    refresh();
}

void TextField::endEditing() {
    if (!isEditing())
        return;
    director().input().setFocus(nullptr);
    refresh();
}

void TextField::onExit() {
    endEditing();
}

bool TextField::isHit(Vec2 world) const {
    const Vec2 offset = toLocal(world) - contentSize().center();
    return std::abs(offset.x) <= std::max(contentSize().width, style_.minimumTouchWidth) / 2 &&
           std::abs(offset.y) <= contentSize().height / 2 + touchMargin;
}

void TextField::refresh() {
    const bool showsPlaceholder = text_.empty() && !isEditing();
    const OutlineFont font(style_.fontFile, static_cast<int>(style_.fontSize));
    label_.setText(showsPlaceholder ? style_.placeholder : withStandIns(text_, font));
    label_.setColor(showsPlaceholder ? style_.placeholderColor : style_.textColor);
    Node::setContentSize(label_.contentSize());
    cursor_.setPosition({label_.contentSize().width, 0});
    cursor_.setVisible(isEditing());
}

} // namespace engine
