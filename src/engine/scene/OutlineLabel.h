// Text in an outline font, rendered at the window's own density and anchored in its middle.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <optional>

namespace engine {

class OutlineLabel : public Node {
public:
    /// With a box, the text is wrapped and centred in it, in a smaller size if it would not fit; the box is then the
    /// content size. Without one the label is one line as large as its text.
    OutlineLabel(std::string fontFile, float fontSize, std::string text, std::optional<Size> box = std::nullopt);

    const std::string& text() const { return text_; }
    /// The text it shows already changes nothing.
    void setText(std::string text);
    void setContentSize(Size) override {}

protected:
    void draw(Renderer& renderer, Color tint) const override;

private:
    void render();

    std::string fontFile_;
    float fontSize_;
    std::optional<Size> box_;
    std::string text_;
    SpriteFrame picture_;
};

} // namespace engine
