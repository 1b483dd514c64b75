/*
 * Walks a scene and gathers what its nodes draw into batches, which Gpu then turns into a frame.
 * `record` starts a pass and visits the nodes; they call back to draw and clip, and `submit` sends
 * the result. The current transform, clip depth and stencil mode shape each addition. Two
 * shortcuts save work: an opaque shape that covers the view discards the batches before it, and a
 * background that repeats is replaced by a picture of itself. `capture` uses the same path to draw
 * one node into an image.
 */
#include "engine/render/Renderer.h"

#include "engine/app/Director.h"
#include "engine/render/Texture.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr float fieldOfView = 60;
constexpr Color emptyWindow{0, 0, 0};
/// Moves that cancel out leave rounding errors of about this size.
constexpr float negligible = 0.01f;

glm::mat4 flatProjection(Size size) {
    return glm::ortho(0.0f, size.width, 0.0f, size.height, -size.height, size.height);
}

glm::mat4 cameraProjection(Size view, Vec3 moved) {
    // From this distance the plane z = 0 fills the view exactly: a view 640 high gives 320 /
    // tan(30°), about 554. The far plane lies at twice that.
    const float distance = view.height / 2 / std::tan(glm::radians(fieldOfView / 2));
    const glm::vec3 eye(view.width / 2 + moved.x, view.height / 2 + moved.y, distance + moved.z);
    return glm::translate(glm::perspective(glm::radians(fieldOfView), view.width / view.height, 10.0f, 2 * distance),
                          -eye);
}

Rect texCoordsOf(Texture& texture, Rect source) {
    const Size size = texture.size().toSize();
    // A texture without size would make the divisions below meaningless.
    if (size.width == 0)
        return {};
    return {source.x / size.width, source.y / size.height, source.width / size.width, source.height / size.height};
}

Vec2 outwardNormal(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // This is the right-hand side of the direction, which is outside only if the outline runs
    // counterclockwise: going right along the bottom gives (0, -1). The lower limit on the length
    // turns two equal points into a zero normal instead of a division by zero.
    return Vec2{along.y, -along.x} * (1 / std::max(along.length(), 1e-6f));
}

/// Where a corner goes when both its edges move outwards by 1.
Vec2 miter(Vec2 before, Vec2 corner, Vec2 after) {
    // At a right angle the normals (0, -1) and (1, 0) give (1, -1), which moves both edges by 1.
    // The limit of 0.25 keeps very sharp corners from shooting out: the result is never longer
    // than about 2.8.
    const Vec2 a = outwardNormal(before, corner);
    const Vec2 b = outwardNormal(corner, after);
    return (a + b) * (1 / std::max(1 + a.x * b.x + a.y * b.y, 0.25f));
}

bool sameVertices(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
    // Bytes are compared, so 0.0 and -0.0 count as different; that only makes the background be
    // remembered anew.
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Vertex)) == 0;
}

/// A picture of a program's own may move by the clock alone.
bool mayBeKept(const Batch& batch) {
    return !batch.material.shader || batch.material.shader->traits.steady;
}

} // namespace

// Clip depth and stencil mode are not reset here, so every pushClip must have met its popClip
// before the next pass.
void Renderer::begin(const Gpu::Pass& pass, float pixelsPerPoint, bool flat) {
    pass_ = pass;
    pixelsPerPoint_ = pixelsPerPoint;
    flat_ = flat;
    transform_ = {};
    batches_.clear();
    toWindow_ = false;
    stillAsked_ = false;
}

void Renderer::record(const Scene* scene, const Node* overlay) {
    const Vec3 moved = scene ? scene->camera().position3D() : Vec3{};
    // A camera that is nearly home counts as exactly home, because snapping, covering and the kept
    // background all depend on a flat view.
    const bool atRest = std::abs(moved.x) + std::abs(moved.y) + std::abs(moved.z) < negligible;
    begin({director().frameSize(), cameraProjection(visibleSize(), atRest ? Vec3{} : moved), emptyWindow},
          director().pixelsPerPoint(), atRest);
    toWindow_ = true;
    if (scene)
        scene->visit(*this, white);
    if (overlay)
        overlay->visit(*this, white);
    // Nothing asks for the picture any more, so its memory goes back.
    if (!stillAsked_)
        forgetStill();
}

void Renderer::submit() {
    // The picture has to be ready first, since the frame's batches may sample it. It takes the
    // pass's own size and projection, so that it lines up with the window.
    if (still_.picture && !still_.drawn) {
        gpu_.drawInto(*still_.picture, {pass_.size, pass_.projection, still_.background}, still_.batches);
        still_.drawn = true;
    }
    gpu_.draw(pass_, batches_.batches());
}

std::size_t Renderer::triangles() const {
    std::size_t vertices = 0;
    for (const Batch& batch : batches_.batches())
        vertices += batch.vertices.size();
    return vertices / 3;
}

// Replaces everything drawn so far in this frame by one picture, once it has proved to repeat. The
// first frame only remembers the batches; if the next one brings the same, a canvas is made, a
// single quad takes their place, and submit fills the canvas. Later frames draw just the quad.
// When the background changes, the new batches are drawn as usual and remembered for the next
// comparison.
void Renderer::keepStill() {
    // Only the first call in a frame counts. A capture must not touch the window's picture.
    if (stillAsked_ || !toWindow_)
        return;
    stillAsked_ = true;
    const std::span<const Batch> behind = batches_.batches();
    // The picture stands in for the whole view, so it needs a resting camera, no open clip, and
    // something behind it that cannot change by itself.
    if (!flat_ || clipDepth_ > 0 || behind.empty() || !std::ranges::all_of(behind, mayBeKept)) {
        forgetStill();
        return;
    }
    if (!holdsStill(behind)) {
        rememberStill(behind);
        return;
    }
    if (!still_.picture || still_.picture->size() != pass_.size) {
        still_.picture = std::make_unique<Canvas>(pass_.size);
        still_.drawn = false;
    }
    // `behind` looks into these batches and must not be used after this.
    batches_.clear();
    // What is drawn into a texture lies in it bottom row first.
    constexpr Rect upright{0, 1, 1, -1};
    // The quad is in points: 1280 pixels at 2 per point make 640. It gets no transform, because it
    // must fill the view wherever the asking node lies.
    addQuad(materialWith(&still_.picture->texture()), {}, Rect::of(pass_.size.toSize() * (1 / pixelsPerPoint_)),
            upright, white);
}

bool Renderer::holdsStill(std::span<const Batch> behind) const {
    return still_.background == pass_.background &&
           std::ranges::equal(behind, still_.batches, [](const Batch& a, const Batch& b) {
               return a.material == b.material && sameVertices(a.vertices, b.vertices);
           });
}

void Renderer::rememberStill(std::span<const Batch> behind) {
    // resize and assign reuse the memory already held, so a background that keeps changing need
    // not allocate in every frame. Copies are needed because begin clears the recorded batches.
    still_.batches.resize(behind.size());
    for (std::size_t i = 0; i < behind.size(); ++i) {
        still_.batches[i].material = behind[i].material;
        still_.batches[i].bounds = behind[i].bounds;
        still_.batches[i].vertices.assign(behind[i].vertices.begin(), behind[i].vertices.end());
    }
    still_.background = pass_.background;
    still_.drawn = false;
}

// Starts a pass of its own, which drops any recorded batches, so it must not come between record
// and submit.
Image Renderer::capture(const Node& node) {
    const float density = director().contentScaleFactor();
    const auto pixels = [density](float points) {
        // An empty node still gives one pixel. A width of 10.3 points at a density of 2 rounds
        // from 20.6 to 21.
        return std::max(1, static_cast<int>(std::lround(points * density)));
    };
    const PixelSize size{pixels(node.contentSize().width), pixels(node.contentSize().height)};
    // The projection is built from the rounded size, here 21 / 2 = 10.5 points, so that each pixel
    // covers exactly its share of points.
    begin({size, flatProjection(size.toSize() * (1 / density)), transparent}, density, true);
    node.drawWithChildren(*this, node.color_);
    return gpu_.drawToImage(pass_, batches_.batches());
}

Material Renderer::materialWith(Texture* texture) const {
    return {.texture = texture,
            .textureSerial = texture ? texture->serial() : 0,
            .clipDepth = clipDepth_,
            .stencil = stencil_};
}

void Renderer::addQuad(const Material& material, const Transform& transform, Rect rect, Rect texCoords, Color color) {
    color = color.premultiplied();
    const auto corner = [&](float x, float y) {
        // The rectangle runs upwards but texture rows run downwards from the top, hence 1 - y.
        return Vertex{transform.apply3D(rect.at(x, y)), texCoords.at(x, 1 - y), color};
    };
    const Vertex bottomLeft = corner(0, 0);
    const Vertex topRight = corner(1, 1);
    batches_.add(material, std::array{bottomLeft, corner(1, 0), topRight, bottomLeft, topRight, corner(0, 1)});
}

void Renderer::drawImage(Texture& texture, Rect source, Rect target, Color tint, const Shader* shader) {
    const Rect texCoords = texCoordsOf(texture, source);
    Material material = materialWith(&texture);
    if (shader) {
        // Gpu passes `frame` on as u_frame, from which a shader can tell its part of a texture
        // that holds more than one picture.
        material.shader = shader;
        material.shaderSerial = shader->serial.value();
        material.frame = texCoords;
    }
    // A picture that fills the window leaves nothing behind it to be seen.
    if (tint.a == 255 && (!shader || shader->traits.keepsOpacity) && coversView(target) && texture.isOpaque())
        batches_.clear();
    // The snapped rectangle already has the transform in it, so it goes in without one.
    if (const auto snapped = snappedToPixels(target, source.size()))
        addQuad(material, {}, *snapped, texCoords, tint);
    else
        addQuad(material, transform_, target, texCoords, tint);
}

void Renderer::drawGlyph(Texture& texture, Rect source, Rect target, Color tint) {
    // Glyphs are not snapped as images are: rounding each one by itself would make the gaps
    // between letters uneven.
    addQuad(materialWith(&texture), transform_, target, texCoordsOf(texture, source), tint);
}

/// Half a pixel of offset would blur every line of a card. The result is in the scene's space.
std::optional<Rect> Renderer::snappedToPixels(Rect target, Size sourcePixels) const {
    if (!flat_ || !transform_.isUpright())
        return std::nullopt;
    const Rect shown = transform_.apply(target);
    const Size pixels = shown.size() * pixelsPerPoint_;
    // Only a picture shown at its own size, to within a pixel, is snapped; one that is scaled
    // keeps its place and size.
    if (std::abs(pixels.width - sourcePixels.width) >= 1 || std::abs(pixels.height - sourcePixels.height) >= 1)
        return std::nullopt;
    // Rounding starts from the centre. A picture 20 pixels wide centred at 50.3 has its corner at
    // 40.3, which becomes 40, and it is then drawn exactly 20 wide.
    const Vec2 corner = shown.center() * pixelsPerPoint_ - sourcePixels.center();
    const float toPoints = 1 / pixelsPerPoint_;
    return Rect{std::round(corner.x) * toPoints, std::round(corner.y) * toPoints, sourcePixels.width * toPoints,
                sourcePixels.height * toPoints};
}

void Renderer::fillRect(Rect rect, Color color) {
    // An opaque fill of the whole view becomes the colour that the pass is cleared with, and costs
    // no triangles.
    if (hidesEverything(rect, color)) {
        batches_.clear();
        pass_.background = color;
    } else {
        addQuad(materialWith(nullptr), transform_, rect, {}, color);
    }
}

bool Renderer::hidesEverything(Rect rect, Color color) const {
    return color.a == 255 && coversView(rect);
}

bool Renderer::coversView(Rect rect) const {
    // Inside a clip the shape may be cut, and under a tilt or a turn its bounds say too little, so
    // neither counts as covering.
    if (clipDepth_ > 0 || !flat_ || !transform_.isUpright())
        return false;
    const Rect shown = transform_.apply(rect);
    const Size view = pass_.size.toSize() * (1 / pixelsPerPoint_);
    return shown.x < negligible && shown.y < negligible && shown.right() > view.width - negligible &&
           shown.top() > view.height - negligible;
}

// The outline must be convex and counterclockwise: the inside is a fan from the first corner, and
// the miters point outwards only in that order.
void Renderer::fillConvex(std::span<const Vec2> outline, Color color, Edge edge) {
    const std::size_t count = outline.size();
    if (count < 3 || color.a == 0)
        return;
    // A smooth edge fades out over the one pixel that it runs through.
    const float scale = (transform_.apply(Vec2{1, 0}) - transform_.apply(Vec2{0, 0})).length() * pixelsPerPoint_;
    // Half a pixel on either side of the edge, in the outline's own units: at 2 pixels per unit
    // this is 0.25. A hard edge gets 0, so the inner and outer points coincide.
    const float feather = edge == Edge::Smooth ? 0.5f / std::max(scale, negligible) : 0;
    // `count - 1` is added instead of subtracting 1, because the index is unsigned and would wrap
    // at 0.
    const auto rim = [&](std::size_t i) {
        const Vec2 corner = outline[i % count];
        const Vec2 out = miter(outline[(i + count - 1) % count], corner, outline[(i + 1) % count]) * feather;
        return std::pair(Vertex{transform_.apply3D(corner - out), {}, color.premultiplied()},
                         Vertex{transform_.apply3D(corner + out), {}, transparent});
    };

    scratch_.clear();
    auto [inner, outer] = rim(0);
    const Vertex hub = inner;
    // Runs up to `count` itself, where rim returns to corner 0, so that the last edge is closed.
    // Four corners give 2 triangles inside, at i = 2 and 3, and a smooth edge adds two per side, 8
    // in all.
    for (std::size_t i = 1; i <= count; ++i) {
        const auto [nextInner, nextOuter] = rim(i);
        if (i > 1 && i < count)
            scratch_.insert(scratch_.end(), {hub, inner, nextInner});
        if (edge == Edge::Smooth)
            scratch_.insert(scratch_.end(), {inner, outer, nextOuter, inner, nextOuter, nextInner});
        inner = nextInner;
        outer = nextOuter;
    }
    batches_.add(materialWith(nullptr), scratch_);
}

// The shape is drawn while the depth is still the outer one, so it marks only pixels that the
// outer clips let through. Raising the depth afterwards confines what follows to those pixels.
void Renderer::pushClip(const DrawNode& stencil) {
    stencil_ = Material::Stencil::Increment;
    stencil.drawSilhouette(*this);
    stencil_ = Material::Stencil::Test;
    ++clipDepth_;
}

// Undoes pushClip in reverse, with the depth lowered only after the drawing, since the marked
// pixels hold the inner depth. It must get the same shape under the same transform, innermost clip
// first, or marks would stay behind.
void Renderer::popClip(const DrawNode& stencil) {
    stencil_ = Material::Stencil::Decrement;
    stencil.drawSilhouette(*this);
    stencil_ = Material::Stencil::Test;
    --clipDepth_;
}

} // namespace engine
