// Opens the popups of a table, and takes its questions away when the game has made them pointless.
#pragma once

#include "table/ChoiceDialog.h"
#include "ui/WarningView.h"

namespace solitaire {

class TableDialogs {
public:
    explicit TableDialogs(TarqBaseLayer& table) : table_(table) {}

    void showExitScreen(bool withReplay, std::function<void(int code)> returned);
    void showReplayScreen(std::function<void(int code)> returned);
    /// Does nothing while a warning is open.
    void showQuitWarning(WarningType type, std::function<void()> confirmed);
    /// Has no answer, and takes the place of every question.
    void showLostConnection();
    void closeQuestions();

    /// The veil over the table under the options, in the present theme's colour.
    void showOptionsShade();
    void removeOptionsShade();

private:
    template <class Dialog>
    Dialog& addDialog(std::function<void(int code)>&& returned);

    TarqBaseLayer& table_;
};

} // namespace solitaire
