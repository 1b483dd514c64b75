/*
 * Groups triangles by material, letting new ones join an older batch only where passing over the
 * batches between cannot change what covers what. Each addition measures its bounds, finds or
 * opens a batch, and widens that batch's bounds, on which later overlap tests rely. Batches past
 * `count_` are left from earlier frames and are reused with their memory.
 */
#include "engine/render/BatchList.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t lookBack = 6;
constexpr Rect everywhere{-1e6f, -1e6f, 2e6f, 2e6f};

Rect boundsOf(std::span<const Vertex> vertices) {
    Vec3 low = vertices.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : vertices) {
        const Vec3 p = vertex.position;
        // Perspective can put what leaves the plane anywhere.
        if (p.z != 0)
            return everywhere;
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

} // namespace

void BatchList::add(const Material& material, std::span<const Vertex> triangles) {
    if (triangles.empty())
        return;
    const Rect bounds = boundsOf(triangles);
    Batch& batch = batchFor(material, bounds);
    batch.bounds = batch.bounds.including(bounds.origin()).including(bounds.at(1, 1));
    batch.vertices.insert(batch.vertices.end(), triangles.begin(), triangles.end());
}

Batch& BatchList::batchFor(const Material& material, Rect bounds) {
    // Newest first. With A at x 0 to 10 and B at 20 to 30, more of A at 40 to 50 passes B and
    // joins A; at 25 to 35 it may meet B, and then opens a third batch.
    for (std::size_t back = 1; back <= std::min(count_, lookBack); ++back) {
        Batch& earlier = batches_[count_ - back];
        if (earlier.material == material)
            return earlier;
        if (earlier.bounds.intersects(bounds))
            break;
    }
    if (count_ == batches_.size())
        batches_.emplace_back();
    Batch& fresh = batches_[count_++];
    fresh.material = material;
    fresh.bounds = bounds;
    fresh.vertices.clear();
    return fresh;
}

} // namespace engine
