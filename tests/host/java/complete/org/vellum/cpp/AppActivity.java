package org.vellum.cpp;

public final class AppActivity {
    public static native void cameFromNotification(String source);
    /** Not static: the library must serve both kinds. */
    public native void registerClient(String profile);

    public static void getPreferences() {
        Calls.received("getPreferences");
    }

    public static void showLocalNotification(String text, int delaySeconds, int id) {
        Calls.received("showLocalNotification", text, delaySeconds, id);
    }

    public static void cancelLocalNotification(int id) {
        Calls.received("cancelLocalNotification", id);
    }

    public static boolean isAppInstalled(String bundleId) {
        return Calls.received("isAppInstalled", bundleId);
    }
}
