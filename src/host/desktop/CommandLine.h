// The desktop program's flags.
#pragma once

#include "engine/base/Geometry.h"
#include "host/desktop/DesktopHost.h"

#include <optional>
#include <string>
#include <variant>

namespace solitaire {

struct Flags {
    std::optional<PixelSize> windowSize;
    std::string dataDirectory;
    NetworkSettings network;
    bool verbose = false;
};

struct ExitStatus {
    int code;
};

/// The flags to play with; or, once the help, the version or a one-line complaint is printed, how to exit.
std::variant<Flags, ExitStatus> parseCommandLine(int count, const char* const* arguments);

} // namespace solitaire
