// Rows of a title and a value for one game mode at a time, above a bar with a tab for each mode. The profile's two
// panels are of this kind, and share the tab that was tapped last.
#pragma once

#include "core/GameType.h"
#include "ui/TarqNavigationBar.h"

namespace solitaire {

class ModePanel : public LayerColor, public TarqNavigationBarDelegate {
public:
    explicit ModePanel(Rect frame);

    /// The first tab, if none is stored or the stored one does not exist.
    static int lastTappedTab();

    void initOptions(int tab);
    void buttonClicked(int index) override;

protected:
    struct Row {
        const char* titleKey;
        std::string value;
    };

    /// As many for one mode as for any other.
    virtual std::vector<Row> rowsFor(GameType mode) const = 0;

private:
    struct RowLabels {
        Label& title;
        Label& value;
    };

    void addRow();
    void addTabBar(int selected);
    void fillForStat(int tab);
    void fitRows();

    std::vector<RowLabels> labels_;
};

} // namespace solitaire
