// A carousel: a row of pictures to drag sideways, smaller and fainter away from the middle, which snaps to the nearest.
#pragma once

#include "engine/Engine.h"
#include "services/Prelude.h"

namespace solitaire {

class TarqPickerViewDelegate {
public:
    virtual ~TarqPickerViewDelegate() = default;

    /// Told at every release, also when the index has not changed.
    virtual void pickerViewIndexChanged(int tag, int index) = 0;
};

class TarqPickerView : public LayerColor {
public:
    explicit TarqPickerView(Rect frame);

    TarqPickerViewDelegate* delegate = nullptr;

    /// One item for each frame, of which there must be at least one. All take the scale of the first.
    void initOptions(const std::vector<std::string>& frames, int selected);

    Sprite& item(int index) const { return *items_.at(index); }
    int selectedIndex() const { return selectedIndex_; }

private:
    float middle() const { return contentSize().width / 2; }
    void dress(Sprite& item, float x) const;
    bool grab(Vec2 location);
    void drag(float distance);
    void snap();

    std::vector<Sprite*> items_;
    float baseScale_ = 1;
    int selectedIndex_ = 0;
};

} // namespace solitaire
