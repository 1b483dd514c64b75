// The settings: colour theme, left hand, sound, deck and background, with the locked items for sale on the spot. They
// are a screen of their own or a panel over the table, and every change is saved at once.
#pragma once

#include "screens/OptionsDelegate.h"
#include "screens/store/catalogue.h"
#include "ui/TarqBaseLayer.h"
#include "ui/TarqPickerView.h"
#include "ui/TarqRadioButton.h"
#include "ui/TarqSwitchButton.h"

namespace solitaire {

class OptionsScene final : public TarqBaseLayer,
                           public TarqSwitchButtonDelegate,
                           public TarqPickerViewDelegate,
                           public TarqRadioButtonDelegate {
public:
    static constexpr int embeddedTag = 2453;
    static constexpr int embeddedZOrder = 10000;

    static std::shared_ptr<OptionsScene> createScene();
    /// Lays the options over the host, which no touch reaches from then on. A purchase or a change of theme puts a
    /// new instance in their place: find them by their tag.
    static OptionsScene& embedIn(Node& host, OptionsDelegate& delegate);

    void switchButtonStateChanged(int tag, bool on) override;
    void pickerViewIndexChanged(int tag, int index) override;
    bool radioButtonSelected(int index) override;
    void indexChanged(int index) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct PickerLayout;

    bool fullScreen() const { return delegate_ == nullptr; }

    void initOptions();
    void addColorSelector();
    void addSwitches();
    void addPicker(const PickerLayout& layout, const std::vector<std::string>& previews, int selected);
    void addBuyButton(Sprite& preview, Item item, float widthShare);

    void use(Item item);
    void sell(Item item);
    void reloadScene();
    void closeButtonPressed();

    OptionsDelegate* delegate_ = nullptr;
};

} // namespace solitaire
