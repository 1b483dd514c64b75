// A pill-shaped switch. Its knob rests at the left for on and at the right for off, with the state's name beside it.
#pragma once

#include "engine/Engine.h"
#include "services/Prelude.h"

namespace solitaire {

class TarqSwitchButtonDelegate {
public:
    virtual ~TarqSwitchButtonDelegate() = default;

    virtual void switchButtonStateChanged(int tag, bool on) = 0;
};

class TarqSwitchButton : public Layer {
public:
    struct Look {
        /// In the player's colour theme and language.
        static Look themed();

        Color knob;
        Color track;
        std::string onText;
        std::string offText;
        std::string fontFile;
        Color text;
    };

    explicit TarqSwitchButton(Rect frame);

    /// Both hear of a change as its animation starts, the callback first.
    std::function<void(int tag, bool on)> callback;
    TarqSwitchButtonDelegate* delegate = nullptr;

    virtual void initOptions(bool on, Tag tag, const Look& look);
    virtual void pointPressed(bool on);
    bool isOn() const { return isOn_; }

protected:
    Vec2 knobCenter() const;

    Node* knob_ = nullptr;
    /// Whatever makes up the track; a subclass may put its own in their place.
    std::vector<Node*> trackParts_;

private:
    Label& addStateLabel(const std::string& text, float across, bool shown, const Look& look);

    struct {
        Label* on = nullptr;
        Label* off = nullptr;
    } labels_;
    bool isOn_ = false;
};

} // namespace solitaire
