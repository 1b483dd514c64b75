// Particle effects for celebrations. They run until their parent goes.
#pragma once

#include "engine/scene/Node.h"
#include "services/Prelude.h"

namespace solitaire::particleutils {

/// A fountain from the parent's centre.
void addFireworkParticle(Node& parent);
/// A spray from the parent's bottom-left corner.
void addConfettyParticle(Node& parent);

} // namespace solitaire::particleutils
