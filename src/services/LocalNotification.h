// Reminders that the device shows while the app is away.
#pragma once

#include "services/Host.h"

#include <string>

namespace solitaire {

class LocalNotification {
public:
    static void show(const std::string& text, int delaySeconds, int id) {
        host().showLocalNotification(text, delaySeconds, id);
    }

    static void cancel(int id) { host().cancelLocalNotification(id); }
};

} // namespace solitaire
