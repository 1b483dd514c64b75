/*
 * Lays the text out when it changes, sizes the node to it, and draws the stored glyphs from the
 * font's texture.
 */
#include "engine/scene/Label.h"

#include "engine/render/Renderer.h"

namespace engine {

Label::Label(std::string_view fontFile, std::string text) : font_(BitmapFont::named(fontFile)), text_(std::move(text)) {
    setAnchor(anchor::middle);
    layOut();
}

void Label::setText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    layOut();
}

void Label::layOut() {
    line_ = font_.layOut(text_);
    // The base's version, because the label's own override ignores every size.
    Node::setContentSize(line_.size);
}

void Label::draw(Renderer& renderer, Color tint) const {
    for (const auto& glyph : line_.glyphs)
        renderer.drawGlyph(*font_.texture(), glyph.source, glyph.target, tint);
}

} // namespace engine
