// One line of text that the player can edit after tapping it. It is anchored in its middle and as large as its text.
// Its limit counts what a reader sees as characters, and it never holds a joiner that joins nothing.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class OutlineLabel;

class TextField : public Node {
public:
    struct Style {
        std::string fontFile;
        float fontSize;
        Color textColor;
        std::string placeholder;
        Color placeholderColor;
        std::size_t maxCharacters;
        /// A short text still answers taps over this width.
        float minimumTouchWidth;
    };

    explicit TextField(Style style);

    const std::string& text() const { return text_; }
    /// A longer text is cut to the limit.
    void setText(std::string_view text);
    /// A keyboard may type a character in pieces, one code point at a time.
    void insert(std::string_view typed);
    void eraseLast();

    bool isEditing() const;
    void beginEditing();
    void endEditing();

protected:
    void onExit() override;

private:
    bool isHit(Vec2 world) const;
    /// Takes the text as far as the limit allows.
    void keep(std::string_view text);
    void refresh();

    Style style_;
    std::string text_;
    /// A joiner just typed, which joins nothing until the next pictograph comes.
    std::string pendingJoiners_;
    OutlineLabel& label_;
    OutlineLabel& cursor_;
};

} // namespace engine
