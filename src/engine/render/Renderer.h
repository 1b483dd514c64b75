// What nodes draw with. It turns their shapes into batches of triangles in the scene's space, then has those drawn.
#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/Gpu.h"
#include "engine/scene/Transform.h"

#include <memory>

namespace engine {

class DrawNode;
class Node;
class Scene;

class Renderer {
public:
    enum class Edge { Hard, Smooth };

    /// Walks the scene, then what lies over it, and batches them. This needs no GL context.
    void record(const Scene* scene, const Node* overlay = nullptr);
    void submit();
    std::size_t drawCalls() const { return batches_.batches().size(); }
    /// In the frame recorded last; a quad is two.
    std::size_t triangles() const;
    /// Draws a node's content box with its children, unscaled and unturned, into an image.
    Image capture(const Node& node);

    // For `Node::draw`, in the node's own space. Colours are not premultiplied.

    const Transform& transform() const { return transform_; }
    void setTransform(const Transform& transform) { transform_ = transform; }

    /// `source` is in pixels of the texture. A picture shown at its own size is laid exactly on the window's pixels.
    void drawImage(Texture& texture, Rect source, Rect target, Color tint, const Shader* shader = nullptr);
    /// As `drawImage`, but never shifted: letters must keep their spacing.
    void drawGlyph(Texture& texture, Rect source, Rect target, Color tint);
    void fillRect(Rect rect, Color color);
    void fillConvex(std::span<const Vec2> outline, Color color, Edge edge);

    void pushClip(const DrawNode& stencil);
    void popClip(const DrawNode& stencil);

    /// What has been drawn so far in this frame is shown from a picture kept on the GPU if it is as it was in the last
    /// frame. Only the first call of a frame counts.
    void keepStill();
    /// The picture must be made again, as after a loss of the GL context.
    void forgetStill() { still_ = {}; }

private:
    /// What lay behind the moving part of the last frame, and the picture of it.
    struct Still {
        std::vector<Batch> batches;
        Color background;
        std::unique_ptr<Canvas> picture; ///< Null until the batches have stayed the same for a frame.
        bool drawn = false;
    };

    bool holdsStill(std::span<const Batch> behind) const;
    void rememberStill(std::span<const Batch> behind);

    void begin(const Gpu::Pass& pass, float pixelsPerPoint, bool flat);
    void addQuad(const Material& material, const Transform& transform, Rect rect, Rect texCoords, Color color);
    std::optional<Rect> snappedToPixels(Rect target, Size sourcePixels) const;
    bool hidesEverything(Rect rect, Color color) const;
    /// Whether the rectangle of the node being drawn covers the whole window.
    bool coversView(Rect rect) const;
    Material materialWith(Texture* texture) const;

    Gpu gpu_;
    Gpu::Pass pass_{};
    BatchList batches_;
    Transform transform_;
    float pixelsPerPoint_ = 1;
    /// The camera is at rest, so that points map to pixels by a plain factor.
    bool flat_ = true;
    int clipDepth_ = 0;
    Material::Stencil stencil_ = Material::Stencil::Test;
    std::vector<Vertex> scratch_;
    /// Whether this frame goes to the window, and has come upon a `keepStill`.
    bool toWindow_ = false;
    bool stillAsked_ = false;
    Still still_;
};

} // namespace engine
