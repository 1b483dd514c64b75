// The buttons at the bottom of the table: which a mode has, where they lie, and how they give way at the end.
#pragma once

#include "core/GameType.h"
#include "ui/TarqButton.h"

#include <vector>

namespace solitaire {

/// The numbers are the buttons' tags.
enum class HudButton { Exit = 0, Undo = 1, Hint = 2, OptionsOrConcede = 3, Replay = 5 };

class HudButtons {
public:
    HudButtons(Node& table, std::function<void(HudButton)> onHudButton)
        : table_(table), onHudButton_(std::move(onHudButton)) {}

    /// Replaces the buttons with those of the mode.
    void configure(GameType type, bool leftHanded);

    // A button that is dimmed or hidden does nothing, even for a finger that is on it already.

    void dimAllButExit();
    void hideAllButExit();
    void hideAll();
    void centreExit();

private:
    Node& table_;
    std::function<void(HudButton)> onHudButton_;
    /// The first is the exit.
    std::vector<TarqButton*> buttons_;
};

} // namespace solitaire
