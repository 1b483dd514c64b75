/*
 * Keeps the one registered Host, which setHost must supply before host() is called.
 */
#include "services/Host.h"

#include <cassert>

namespace solitaire {
namespace {

Host* current = nullptr;

} // namespace

void setHost(Host& host) {
    current = &host;
}

Host& host() {
    assert(current);
    return *current;
}

} // namespace solitaire
