// Objects of which the running app has exactly one. They are made on first use and go with the engine, so a test
// can "restart the app" inside one process. Main thread only.
#pragma once

#include <functional>
#include <memory>

namespace engine {

/// Runs `cleanUp` when the engine shuts down: after the scene has gone, latest first.
void atShutdown(std::function<void()> cleanUp);
void runShutdownWork();

namespace detail {
template <class T>
std::unique_ptr<T>& instanceOf() {
    static std::unique_ptr<T> instance;
    return instance;
}
} // namespace detail

/// The one `T`, made by `make` (which returns a `std::unique_ptr<T>`) on first use.
template <class T, class Make>
T& singleton(Make make) {
    std::unique_ptr<T>& instance = detail::instanceOf<T>();
    if (!instance) {
        instance = make();
        atShutdown([] { detail::instanceOf<T>().reset(); });
    }
    return *instance;
}

template <class T>
T& singleton() {
    return singleton<T>([] { return std::make_unique<T>(); });
}

/// The one `T` if it has been made, or null.
template <class T>
T* existingSingleton() {
    return detail::instanceOf<T>().get();
}

} // namespace engine
