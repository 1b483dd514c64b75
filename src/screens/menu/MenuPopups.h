// The menu's warnings, credits and fee preview, and which of them the back key closes.
#pragma once

#include "ui/TarqBaseLayer.h"
#include "ui/WarningView.h"

namespace solitaire {

class MenuPopups final : private BaseComponentDelegate {
public:
    explicit MenuPopups(TarqBaseLayer& menu) : menu_(menu) {}

    /// It takes the place of the warning that is showing.
    void showWarning(WarningType type);
    /// It has no button, ignores the back key and goes by itself.
    void showExpiryNotice();
    void showCredits();
    void togglePricePreview();

    /// False if neither a warning nor the credits are open.
    bool closeOpenComponent();

private:
    void componentClosed(BaseComponent& component) override;
    void track(BaseComponent& popup);

    TarqBaseLayer& menu_;
    BaseComponent* openComponent_ = nullptr;
    BaseComponent* warningView_ = nullptr;
};

} // namespace solitaire
