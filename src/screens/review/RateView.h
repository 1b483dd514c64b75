// The rating prompt. It covers the whole screen, and only its two buttons close it.
#pragma once

#include "ui/TarqBaseLayer.h"

#include <functional>

namespace solitaire {

class RateView final : public TarqBaseLayer {
public:
    void initOptions(int reward, std::function<void(bool rate)> answered);

private:
    void addAnswer(std::string_view frame, std::string_view titleKey, float across, bool rate);

    std::function<void(bool rate)> answered_;
};

} // namespace solitaire
