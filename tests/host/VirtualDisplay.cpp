/*
 * Runs an Xvfb server as a child process for as long as the object lives and lets a test act on
 * the windows in it. The constructor waits for the server's display number and builds name_ from
 * it; the other methods reach the server through that name, either over a short Xlib connection of
 * their own or by handing it to an xdotool process. Most calls that take a title go through
 * askAboutWindow, which waits for the window to be visible, while hideWindow searches the window
 * tree as it is at that moment.
 */
#include "host/VirtualDisplay.h"

#include "engine/base/Utf8.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <span>
#include <stdexcept>

namespace solitaire {

// The server picks a free display and prints its number once it is ready.
VirtualDisplay::VirtualDisplay(const std::string& size)
    : server_({"sh", "-c", "exec Xvfb -displayfd 1 -nolisten tcp -noreset -screen 0 \"$0\"x24 2>/dev/null", size}) {
    // The number ends in a newline, so waiting for that means the whole number is there: the
    // output "99" and a newline makes name_ ":99".
    if (!server_.waitForOutput("\n"))
        throw std::runtime_error("Xvfb did not start; \"Xvfb -displayfd 1\" says why");
    name_ = ":" + server_.lines().at(0);
}

VirtualDisplay::~VirtualDisplay() {
    // The exec in the command put Xvfb in the shell's place, so the signal goes to the server
    // itself and not to a shell in front of it.
    server_.signal(SIGTERM);
    server_.waitForExit();
}

std::string VirtualDisplay::sizeOfWindow(const std::string& title) const {
    return askAboutWindow(title, "WIDTH") + "x" + askAboutWindow(title, "HEIGHT");
}

void VirtualDisplay::closeWindow(const std::string& title) const {
    // The question also waits for the window, so a test may close one that has yet to appear.
    const Window window = std::stoul(askAboutWindow(title, "WINDOW"));
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(name_.c_str()), XCloseDisplay);
    XEvent event{.xclient = {}};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    // Format 32 makes the receiver read the data as the longs of data.l, the first of which names
    // the protocol.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    // With an empty event mask the message goes to the client that created the window, which then
    // decides itself how to close. The call only queues the request; closing the connection on
    // return sends it.
    XSendEvent(display.get(), window, False, NoEventMask, &event);
}

void VirtualDisplay::hideWindow(const std::string& title) const {
    // xdotool finds no window whose old-style title is typed as UTF-8, as SDL leaves it inside a virtual machine for
    // Java; the newer title is always there.
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(name_.c_str()), XCloseDisplay);
    const Atom titleAtom = XInternAtom(display.get(), "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display.get(), "UTF8_STRING", False);
    const auto hasTitle = [&](Window window) {
        Atom type = None;
        int format = 0;
        unsigned long length = 0;
        unsigned long left = 0;
        unsigned char* value = nullptr;
        // The length is counted in units of four bytes, so up to 4096 bytes of the title are read.
        // A window without the property leaves value null and does not match.
        XGetWindowProperty(display.get(), window, titleAtom, 0, 1024, False, utf8, &type, &format, &length, &left,
                           &value);
        const std::unique_ptr<unsigned char, decltype(&XFree)> owned(value, XFree);
        return value && std::string(reinterpret_cast<char*>(value), length) == title;
    };

    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // Only direct children of the root are looked at, which is where top-level windows stay while
    // no window manager puts them into frames.
    XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &children, &count);
    const std::unique_ptr<Window, decltype(&XFree)> owned(children, XFree);
    for (unsigned index = 0; index < count; ++index)
        if (hasTitle(children[index]))
            XUnmapWindow(display.get(), children[index]);
    // Waits until the server has handled the requests, so the windows are already unmapped when
    // the method returns.
    XSync(display.get(), False);
}

Process VirtualDisplay::xdotool(std::vector<std::string> arguments) const {
    // Debian has this locale on every machine, even one with no locales installed.
    arguments.insert(arguments.begin(), {variable(), "LC_ALL=C.UTF-8", "xdotool"});
    return Process(std::move(arguments));
}

void VirtualDisplay::click(int x, int y) const {
    xdotool({"mousemove", std::to_string(x), std::to_string(y), "mousedown", "1", "mouseup", "1"}).waitForExit();
}

void VirtualDisplay::xdotool(const std::string& title, std::vector<std::string> words) const {
    const std::string window = askAboutWindow(title, "WINDOW");
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(name_.c_str()), XCloseDisplay);
    const std::string root = std::to_string(DefaultRootWindow(display.get()));
    // Only a word that is a placeholder as a whole is replaced; one inside a longer word stays as
    // it is.
    for (std::string& word : words)
        word = word == "{window}" ? window : word == "{root}" ? root : word;
    words.insert(words.begin(), {variable(), "xdotool"});
    Process(std::move(words)).waitForExit();
}

void VirtualDisplay::keepKeysFor(std::string_view text) const {
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(name_.c_str()), XCloseDisplay);
    int first = 0;
    int last = 0;
    XDisplayKeycodes(display.get(), &first, &last);
    int perKey = 0;
    const std::unique_ptr<KeySym, decltype(&XFree)> map(
        XGetKeyboardMapping(display.get(), static_cast<KeyCode>(first), last - first + 1, &perKey), XFree);
    // The map is one flat table with perKey symbols for each key. With first 8 and perKey 7, the
    // symbols of key 10 start at index 14.
    const auto symbolsOf = [&](int key) { return std::span(map.get() + (key - first) * perKey, perKey); };

    int spare = first;
    while (!text.empty()) {
        // Beyond Latin-1, a character's symbol is its code point with the bit that says so.
        const char32_t code = engine::utf8::takeFirst(text);
        // "é" (U+00E9) stays 0xE9, while "ş" (U+015F) becomes 0x100015F.
        const auto symbol = static_cast<KeySym>(code < 0x100 ? code : code | 0x1000000U);
        bool typed = false;
        for (int key = first; key <= last && !typed; ++key)
            typed = std::ranges::find(symbolsOf(key), symbol) != symbolsOf(key).end();
        if (typed)
            continue;
        // A key is spare only if none of its positions holds a symbol. The search goes on from the
        // last spare key, since the keys before it are known to be taken.
        while (spare <= last && std::ranges::any_of(symbolsOf(spare), [](KeySym s) { return s != NoSymbol; }))
            ++spare;
        if (spare > last)
            throw std::runtime_error("the virtual keyboard has no spare key left");
        // The local copy has to follow the server's map: it makes a second occurrence of the
        // character count as typed and keeps the next character off this key.
        symbolsOf(spare)[0] = symbol;
        KeySym one = symbol;
        XChangeKeyboardMapping(display.get(), spare, 1, &one, 1);
    }
    XSync(display.get(), False);
}

std::string VirtualDisplay::askAboutWindow(const std::string& title, const std::string& property) const {
    // xdotool takes the name as a regular expression, so the anchors demand the whole title, and
    // special characters in a title act as a pattern.
    Process search =
        xdotool({"search", "--sync", "--onlyvisible", "--name", "^" + title + "$", "getwindowgeometry", "--shell"});
    search.waitForExit();
    return search.lines(property + "=").at(0);
}

} // namespace solitaire
