// A row of coloured segments with a tick on the selected one.
#pragma once

#include "engine/Engine.h"
#include "services/Prelude.h"

namespace solitaire {

class TarqRadioButtonDelegate {
public:
    virtual ~TarqRadioButtonDelegate() = default;

    /// Asked on every tap; false refuses it. A tap on the very right edge asks for one past the last segment.
    virtual bool radioButtonSelected(int index) = 0;
    virtual void indexChanged(int index) = 0;
};

class TarqRadioButton : public LayerColor {
public:
    explicit TarqRadioButton(Rect frame);

    TarqRadioButtonDelegate* delegate = nullptr;

    void initOptions(const std::vector<Color>& colors, int selected);
    /// Lays one layer over each segment, from the left.
    virtual void addExtraViews(const std::vector<std::shared_ptr<Node>>& views);
    /// Only shows locks: whether a tap counts is still the delegate's business.
    void addDisabledForIndices(const std::vector<int>& indices);

    int selectedIndex() const { return selectedIndex_; }
    /// Moves the marker and tells the delegate.
    virtual void changeSelectedIndex(int index);

protected:
    /// Makes the marker, anchored in its middle on the segment.
    virtual void createSelectedIndex(int index);
    Rect segment(int index) const;

    Node* tick_ = nullptr;

private:
    void tapped(Vec2 location);

    int selectedIndex_ = 0;
    int segmentCount_ = 1;
};

} // namespace solitaire
