// How the process takes memory from the system and gives it back.
#pragma once

namespace engine {

/// Gives every large block pages of its own, which go back to the system as soon as the block is freed. Left to
/// itself, the C library serves a large block like one freed before from its heaps instead, and keeps there what is
/// freed: the pictures decoded on other threads left many megabytes behind that the process never gave back.
void keepLargeBlocksApart();

} // namespace engine
