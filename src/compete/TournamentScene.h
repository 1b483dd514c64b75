#pragma once

#include "ui/Navigation.h"
#include "ui/TarqBaseLayer.h"

namespace solitaire {

class TournamentScene final : public TarqBaseLayer {
public:
    static std::shared_ptr<TournamentScene> createScene(int) { return std::make_shared<TournamentScene>(); }
    void timeElapsedInBg(std::uint64_t) {}
};

} // namespace solitaire
