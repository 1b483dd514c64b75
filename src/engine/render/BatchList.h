// A frame's triangles, sorted into as few draw calls as the drawing order allows.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Shader;
class Texture;

struct Vertex {
    Vec3 position;
    Vec2 texCoord;
    Color color; ///< Premultiplied.
};

/// What must be equal for triangles to go into one draw call.
struct Material {
    enum class Stencil { Test, Increment, Decrement };

    Texture* texture = nullptr; ///< Null for a solid colour.
    const Shader* shader = nullptr;
    /// Those of the texture and the shader. A batch kept from an earlier frame is told from a new one by these, as a
    /// texture or shader made since may lie where a freed one was.
    std::uint64_t textureSerial = 0;
    std::uint64_t shaderSerial = 0;
    Rect frame{}; ///< What a shader of its own gets as `u_frame`.
    /// Pixels are drawn only where the stencil holds this many nested clips.
    int clipDepth = 0;
    Stencil stencil = Stencil::Test;

    friend bool operator==(const Material&, const Material&) = default;
};

struct Batch {
    Material material;
    Rect bounds;
    std::vector<Vertex> vertices;
};

class BatchList {
public:
    /// The triangles join an earlier batch of their material if nothing drawn since lies under them.
    void add(const Material& material, std::span<const Vertex> triangles);
    /// Keeps the memory for the next frame.
    void clear() { count_ = 0; }

    std::span<const Batch> batches() const { return {batches_.data(), count_}; }

private:
    Batch& batchFor(const Material& material, Rect bounds);

    std::vector<Batch> batches_;
    std::size_t count_ = 0;
};

} // namespace engine
