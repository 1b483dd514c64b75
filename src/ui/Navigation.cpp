/*
 * Keeps a bare pointer to one `Navigation`, which must be set before the first request and must
 * outlive the last one.
 */
#include "ui/Navigation.h"

#include "engine/base/Singleton.h"

#include <cassert>

namespace solitaire {
namespace {

struct Connection {
    Navigation* navigation = nullptr;
};

} // namespace

void setNavigation(Navigation& navigation) {
    engine::singleton<Connection>().navigation = &navigation;
}

Navigation& navigation() {
    Navigation* connected = engine::singleton<Connection>().navigation;
    assert(connected);
    return *connected;
}

} // namespace solitaire
