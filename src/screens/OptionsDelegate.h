// What a screen hears from the options that lie over it. Each change is in the player's record before it is told.
#pragma once

namespace solitaire {

class OptionsDelegate {
public:
    virtual ~OptionsDelegate() = default;

    virtual void soundOptionChanged(bool on) = 0;
    virtual void leftHandOptionChanged(bool on) = 0;
    virtual void backgroundOptionChanged(int background) = 0;
    virtual void deckOptionChanged(int deck) = 0;
    /// Also told after every purchase.
    virtual void colorChanged() = 0;
    /// The close button was pressed; the options are about to leave their host.
    virtual void optionsSceneRemoved() = 0;
};

} // namespace solitaire
