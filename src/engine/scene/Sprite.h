// A node that shows an image, anchored in its middle. Without an image it is a container of any size.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Shader;

class Sprite : public Node {
public:
    Sprite();
    /// Shows a frame of a loaded atlas.
    explicit Sprite(std::string_view frameName);

    /// Each takes the image's size as the content size and keeps the scale. A frame that is missing is logged and
    /// leaves no image; a file that cannot be read is logged and leaves the previous one.
    bool showFrame(std::string_view frameName);
    bool showFile(std::string_view fileName);
    void showTexture(std::shared_ptr<Texture> texture);

    /// The name of the frame or file on show.
    const std::string& imageName() const { return imageName_; }
    const SpriteFrame& frame() const { return frame_; }

    /// Null brings the standard program back.
    void setShader(std::shared_ptr<const Shader> shader) { shader_ = std::move(shader); }
    const Shader* shader() const { return shader_.get(); }

protected:
    void draw(Renderer& renderer, Color tint) const override;

private:
    void showImage(SpriteFrame frame, std::string_view name);

    SpriteFrame frame_;
    std::string imageName_;
    std::shared_ptr<const Shader> shader_;
};

} // namespace engine
