// The player's avatar and name, above a panel of statistics or of help. The record changes only when the screen is
// left.
#pragma once

#include "core/PlayerObserver.h"
#include "ui/TarqBaseLayer.h"
#include "ui/TarqPickerView.h"

namespace engine {
class TextField;
}

namespace solitaire {

class ModePanel;
class SimpleHeader;
class TarqButton;

class ProfileScene final : public TarqBaseLayer, public TarqPickerViewDelegate, public PlayerObserver {
public:
    static std::shared_ptr<ProfileScene> createScene(bool statisticsFirst);

    void pickerViewIndexChanged(int tag, int index) override;
    /// A profile that the app hands over takes the place of the one shown, and of what was being typed.
    void update() override;

private:
    /// Also the tag of the button that shows it.
    enum class Panel { Help, Statistics };

    /// The height that lies this many content widths below the top.
    float below(float drop) const { return contentSize().height - drop * contentRect.width; }

    void onEnter() override;
    void onExit() override;
    void initOptions(Panel first);
    void addCaption(std::string_view key, float drop);
    void addAvatarPicker();
    void addNameField();
    void addSectionHeader();
    TarqButton& addPanelButton(Panel panel, std::string_view frame, float x);

    void openPanel(Panel panel, float x, int tab);
    void buttonPressed(const TarqButton& button);
    void leave();

    TextField* nameField_ = nullptr;
    SimpleHeader* sectionHeader_ = nullptr;
    TarqButton* helpButton_ = nullptr;
    TarqButton* statisticsButton_ = nullptr;
    ModePanel* panel_ = nullptr;
    /// As the record had them when the screen was built.
    std::string shownName_;
    std::string shownAvatar_;
};

} // namespace solitaire
