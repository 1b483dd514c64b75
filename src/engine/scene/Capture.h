// Pictures of what the engine draws. Both need the GL context.
#pragma once

#include "engine/render/Image.h"

namespace engine {

class Node;

/// The node's content box with its children, unscaled, at the density of the loaded images.
Image captureNode(const Node& node);
/// The frame drawn last.
Image captureWindow();

} // namespace engine
