// The message popup, with no button, an OK button, or OK and close. Whoever shows it also removes it.
#pragma once

#include "ui/BaseComponent.h"
#include "ui/TarqBaseLayer.h"
#include "ui/TarqButton.h"

namespace solitaire {

/// The number ends the key of its text.
enum class WarningType {
    LeaveTournament = 1,
    LeaveDuel,
    LeaveGame,
    InternetRequired,
    NotEnoughTokens,
    SessionExpired,
    ConfirmReplay,
    ConfirmBackToPoint,
    BuyColor,
    BuyDeck,
    BuyBackground,
};

class WarningView : public BaseComponent {
public:
    static constexpr int okTag = 0;
    static constexpr int closeTag = 1;

    /// A tap outside the panel stands for the only button, or for close. The argument is the price of a purchase.
    void initOptions(WarningType type, TarqButtonCallback callback, int buttonCount, std::string_view argument = {});

protected:
    void clicked(Vec2 location) override;

private:
    TarqButton& addAnswer(std::string_view frame, float across, int tag);

    TarqButtonCallback callback_;
    TarqButton* lastButton_ = nullptr;
};

/// The size of a warning, and of the table's dialogs.
Size dialogSize(const TarqBaseLayer& screen);

WarningView& addWarning(TarqBaseLayer& screen, WarningType type, int buttonCount = 0, TarqButtonCallback callback = {});

} // namespace solitaire
