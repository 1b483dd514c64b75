/*
 * Supplies the game itself as the application, owned by the caller.
 */
#include "host/jvm/makeApplication.h"

#include "app/AppDelegate.h"

namespace solitaire {

std::unique_ptr<Application> makeApplication() {
    return std::make_unique<AppDelegate>();
}

} // namespace solitaire
