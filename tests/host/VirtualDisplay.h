// An X server of the test's own, and the part of a window manager that the tests need.
#pragma once

#include "host/Process.h"

namespace solitaire {

class VirtualDisplay {
public:
    /// The size is written as "1920x1080".
    explicit VirtualDisplay(const std::string& size);
    ~VirtualDisplay();

    /// "DISPLAY=:n", for a process that is to use it.
    std::string variable() const { return "DISPLAY=" + name_; }

    /// Runs xdotool on this display. It reads what it is to type in the encoding of its locale, so it has a UTF-8 one
    /// whatever the environment says: with none, it refuses every character beyond ASCII.
    Process xdotool(std::vector<std::string> arguments) const;
    /// Waits for a window with that title. Its size is written as above.
    std::string sizeOfWindow(const std::string& title) const;
    /// Does what the close button of the window's frame does.
    void closeWindow(const std::string& title) const;
    /// Takes the window off the screen, as a phone does when another app comes to the front.
    void hideWindow(const std::string& title) const;
    /// A real click of the left button, in pixels from the top-left corner of the screen.
    void click(int x, int y) const;
    /// Runs the words as one xdotool chain, each "{window}" in them the id of the window with that title and each
    /// "{root}" that of the screen's root window.
    void xdotool(const std::string& title, std::vector<std::string> words) const;
    /// Gives every character of the text that no key types a spare key of its own, for good. Without it xdotool lends
    /// one key to each such character in turn and takes it back at once, and a program that reads the key a moment
    /// later reads nothing.
    void keepKeysFor(std::string_view text) const;

private:
    std::string askAboutWindow(const std::string& title, const std::string& property) const;

    Process server_;
    std::string name_;
};

} // namespace solitaire
