/*
 * Puts a header with a close button at the top of a screen, and leads back to the menu.
 */
#include "screens/titlebar.h"

#include "ui/Navigation.h"
#include "ui/TarqButton.h"

namespace solitaire {

SimpleHeader& addTitleBar(Node& screen, std::string_view titleKey, float height, std::function<void()> close) {
    const Size size = screen.contentSize();
    SimpleHeader& header = addHeader(screen, titleKey, {0, size.height - height, size.width, height});
    // Its centre is half the bar's height in from the top and right edges.
    addButton(
        screen,
        {.frame = "btn_close.png", .position = size.at(1, 1) - square(height).center(), .size = square(0.8f * height)},
        [close = std::move(close)](TarqButton&) { close(); });
    return header;
}

void leaveForMenu() {
    navigation().showMenu(MenuMode::Plain);
}

} // namespace solitaire
