// The stake selector: a rounded track on which a marker lies under the chosen segment.
#pragma once

#include "ui/TarqRadioButton.h"

namespace solitaire {

class SelectRadioButton final : public TarqRadioButton {
public:
    explicit SelectRadioButton(Rect frame);

private:
    void createSelectedIndex(int index) override;
};

} // namespace solitaire
