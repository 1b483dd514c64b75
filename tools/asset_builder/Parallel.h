// A parallel loop that may be nested: all loops together use no more threads than there are cores.
#pragma once

#include <cstddef>
#include <functional>

namespace assetbuilder {

/// Calls the body for each index below the count. If calls throw, the others still run, and the exception of the
/// lowest index is passed on.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& body);

} // namespace assetbuilder
