/*
 * Dims the logo to opacity 200 and back over 1.5 seconds, then opens the menu 1.6 seconds after
 * the start.
 */
#include "app/SplashScene.h"

#include "ui/Navigation.h"
#include "ui/pictures.h"

namespace solitaire {

SplashScene::SplashScene() {
    setName("splashScene");
    setFill({30, 30, 30, 200});
    addSprite(*this, "logo_vert.png", contentSize().center(), Size{0.238f, 0.433f} * (1.6f * contentRect.width))
        .run(sequence(fadeTo(0.75f, 200), fadeTo(0.75f, 255)));
    run(after(1.6f, [] { navigation().showMenu(MenuMode::Plain); }));
}

} // namespace solitaire
