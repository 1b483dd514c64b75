/*
 * Opens the table's choice dialogs, its warnings and the shade under the options. The table holds
 * them all, and this class finds them again by name or tag instead of keeping pointers. Each kind
 * shares one name or tag, so closing needs no record of which one is open.
 */
#include "table/TableDialogs.h"

#include "core/colorutils.h"
#include "table/ExitScreen.h"
#include "table/ReplayScreen.h"
#include "table/layers.h"

namespace solitaire {
namespace {

constexpr std::string_view dialogName = "dialog";
constexpr std::string_view warningName = "quitWarning";
constexpr int optionsShadeTag = 9999;
constexpr std::uint8_t optionsShadeAlpha = 100;

} // namespace

template <class Dialog>
Dialog& TableDialogs::addDialog(std::function<void(int)>&& returned) {
    // The former dialog goes before the new one takes its name, so the name stands for one dialog
    // at a time.
    table_.removeChildByName(dialogName);
    auto& dialog = addPopup<Dialog>(table_, dialogSize(table_));
    dialog.setName(std::string(dialogName));
    dialog.resultCallback = std::move(returned);
    return dialog;
}

void TableDialogs::showExitScreen(bool withReplay, std::function<void(int)> returned) {
    addDialog<ExitScreen>(std::move(returned)).initOptions(withReplay);
}

void TableDialogs::showReplayScreen(std::function<void(int)> returned) {
    addDialog<ReplayScreen>(std::move(returned)).initOptions();
}

void TableDialogs::showQuitWarning(WarningType type, std::function<void()> confirmed) {
    // A second request is dropped together with its callback, and the first warning goes on
    // waiting.
    if (table_.childByName(warningName))
        return;
    const auto onQuitWarningButton = [this, confirmed = std::move(confirmed)](TarqButton& button) {
        table_.removeChildByName(warningName);
        if (button.tag() == WarningView::okTag)
            confirmed();
    };
    addWarning(table_, type, 2, onQuitWarningButton).setName(std::string(warningName));
}

void TableDialogs::showLostConnection() {
    // This also frees the warning's name, so an open quit warning is replaced and not doubled.
    closeQuestions();
    addWarning(table_, WarningType::InternetRequired).setName(std::string(warningName));
}

void TableDialogs::closeQuestions() {
    table_.removeChildByName(dialogName);
    table_.removeChildByName(warningName);
}

void TableDialogs::showOptionsShade() {
    // A repeated call replaces the shade, which takes up a changed theme colour without darkening
    // the table twice.
    removeOptionsShade();
    const Color color = colorutils::appPopUpBGColor().withAlpha(optionsShadeAlpha);
    table_.addChild(std::make_shared<LayerColor>(color), layers::optionsShade).setTag(optionsShadeTag);
}

void TableDialogs::removeOptionsShade() {
    table_.removeChildByTag(optionsShadeTag);
}

} // namespace solitaire
