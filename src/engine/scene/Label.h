// One line of text in a bitmap font, anchored in its middle. Its content size is always that of its text.
#pragma once

#include "engine/render/BitmapFont.h"
#include "engine/scene/Node.h"

namespace engine {

class Label : public Node {
public:
    Label(std::string_view fontFile, std::string text);

    const std::string& text() const { return text_; }
    /// The text it shows already changes nothing.
    void setText(std::string text);
    void setContentSize(Size) override {}

protected:
    void draw(Renderer& renderer, Color tint) const override;

private:
    void layOut();

    const BitmapFont& font_;
    std::string text_;
    BitmapFont::Line line_;
};

} // namespace engine
