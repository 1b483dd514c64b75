#include "host/VirtualDisplay.h"

#include <X11/Xlib.h>

#include <csignal>
#include <memory>

namespace solitaire {

// The server picks a free display and prints its number once it is ready.
VirtualDisplay::VirtualDisplay(const std::string& size)
    : server_({"sh", "-c", "exec Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 \"$0\"x24 2>/dev/null", size}) {
    server_.waitForOutput("\n");
    name_ = ":" + server_.lines().at(0);
}

VirtualDisplay::~VirtualDisplay() {
    server_.signal(SIGTERM);
    server_.waitForExit();
}

std::string VirtualDisplay::sizeOfWindow(const std::string& title) const {
    return askAboutWindow(title, "WIDTH") + "x" + askAboutWindow(title, "HEIGHT");
}

void VirtualDisplay::closeWindow(const std::string& title) const {
    const Window window = std::stoul(askAboutWindow(title, "WINDOW"));
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(name_.c_str()), XCloseDisplay);
    XEvent event{.xclient = {}};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    XSendEvent(display.get(), window, False, NoEventMask, &event);
}

void VirtualDisplay::click(int x, int y) const {
    Process(
        {variable(), "xdotool", "mousemove", std::to_string(x), std::to_string(y), "mousedown", "1", "mouseup", "1"})
        .waitForExit();
}

std::string VirtualDisplay::askAboutWindow(const std::string& title, const std::string& property) const {
    Process xdotool({variable(), "xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + title + "$",
                     "getwindowgeometry", "--shell"});
    xdotool.waitForExit();
    return xdotool.lines(property + "=").at(0);
}

} // namespace solitaire
