// One line of text that the player can edit after tapping it. It is anchored in its middle and as large as its text.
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
    void insert(std::string_view typed);
    void eraseLast();

    bool isEditing() const;
    void beginEditing();
    void endEditing();

protected:
    void onExit() override;

private:
    bool isHit(Vec2 world) const;
    void refresh();

    Style style_;
    std::string text_;
    OutlineLabel& label_;
    OutlineLabel& cursor_;
};

} // namespace engine
