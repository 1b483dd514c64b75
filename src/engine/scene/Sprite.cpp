/*
 * Shows a rectangle of a texture across the content box. Frames, files and whole textures all end
 * in `showImage`, which sets the frame, its name and the content size together. `draw` does
 * nothing while there is no texture.
 */
#include "engine/scene/Sprite.h"

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

SpriteFrame wholeOf(std::shared_ptr<Texture> texture) {
    // Read before the pointer is moved into the result.
    const Rect pixels = Rect::of(texture->size().toSize());
    return {std::move(texture), pixels};
}

} // namespace

Sprite::Sprite() {
    setAnchor(anchor::middle);
}

Sprite::Sprite(std::string_view frameName) : Sprite() {
    showFrame(frameName);
}

bool Sprite::showFrame(std::string_view frameName) {
    const SpriteFrame* frame = spriteFrames().find(frameName);
    // The content size stays as it was when the image is cleared.
    if (!frame) {
        logMissing("frame", frameName);
        frame_ = {};
        imageName_.clear();
        return false;
    }
    showImage(*frame, frameName);
    return true;
}

bool Sprite::showFile(std::string_view fileName) {
    auto texture = Texture::named(fileName);
    // Returning before `showImage` keeps the previous image, name and size.
    if (!texture || texture->size().width == 0)
        return false;
    showImage(wholeOf(std::move(texture)), fileName);
    return true;
}

void Sprite::showTexture(std::shared_ptr<Texture> texture) {
    showImage(wholeOf(std::move(texture)), {});
}

void Sprite::showImage(SpriteFrame frame, std::string_view name) {
    frame_ = std::move(frame);
    imageName_ = name;
    // Pixels become points: at a scale factor of 2, a frame 100 wide gives 50. Naming `Node`
    // bypasses any override in a derived class.
    Node::setContentSize(frame_.pixels.size() * (1 / director().contentScaleFactor()));
}

void Sprite::draw(Renderer& renderer, Color tint) const {
    if (frame_.texture)
        renderer.drawImage(*frame_.texture, frame_.pixels, Rect::of(contentSize()), tint, shader_.get());
}

} // namespace engine
