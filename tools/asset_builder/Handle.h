// Ownership of a C library's handle, which the given function releases.
#pragma once

#include <memory>

namespace assetbuilder {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

} // namespace assetbuilder
