#include "screens/menu/MenuPopups.h"

#include "screens/menu/AboutUsView.h"
#include "screens/menu/MenuButtons.h"
#include "screens/menu/PricePreviewView.h"

namespace solitaire {
namespace {

constexpr float expiryNoticeSeconds = 2;
constexpr const char* previewName = "pcv";

} // namespace

void MenuPopups::showWarning(WarningType type) {
    if (warningView_)
        warningView_->removeFromParent(true);
    warningView_ = &addWarning(menu_, type, 1, [this](TarqButton& answer) {
        // The button of a warning that is on its way out can still be pressed.
        if (answer.parent() == warningView_)
            warningView_->removeFromParent(true);
    });
    track(*warningView_);
}

void MenuPopups::showExpiryNotice() {
    WarningView& notice = addWarning(menu_, WarningType::SessionExpired);
    notice.setName("expire_warning");
    notice.run(sequence(delay(expiryNoticeSeconds), removeSelf()));
}

void MenuPopups::showCredits() {
    auto& credits = addPopup<AboutUsView>(menu_, Size{0.75f, 1} * menu_.contentRect.width);
    credits.initOptions();
    track(credits);
}

void MenuPopups::togglePricePreview() {
    if (auto* preview = menu_.childByName<PricePreviewView>(previewName))
        preview->removeFromParent();
    else
        menu_.addChild(std::make_shared<PricePreviewView>(), infoButtonZOrder - 1).setName(previewName);
}

bool MenuPopups::closeOpenComponent() {
    if (!openComponent_)
        return false;
    openComponent_->removeFromParent(true);
    return true;
}

void MenuPopups::track(BaseComponent& popup) {
    popup.delegate = this;
    openComponent_ = &popup;
}

// A popup says this again when its animation ends, and by then another may have taken its place.
void MenuPopups::componentClosed(BaseComponent& component) {
    if (warningView_ == &component)
        warningView_ = nullptr;
    if (openComponent_ == &component)
        openComponent_ = nullptr;
}

} // namespace solitaire
