// The game as the engine sees it: what happens at launch, on leaving for the background and on coming back.
#pragma once

#include "engine/app/Application.h"
#include "services/Prelude.h"

#include <cstdint>

namespace solitaire {

class ParallaxScene;

class AppDelegate final : public Application {
public:
    std::string windowTitle() const override { return "Solitaire"; }
    ContextAttributes contextAttributes() const override;

    bool launched() override;
    void enteredBackground() override;
    void enteringForeground() override;
    void dataDirectoryMadeAgain() override;

private:
    ParallaxScene* root_ = nullptr;
    std::int64_t bgTime_ = 0;
};

} // namespace solitaire
