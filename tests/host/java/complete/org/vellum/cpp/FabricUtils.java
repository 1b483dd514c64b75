package org.vellum.cpp;

public final class FabricUtils {
    public static void logEvent(String category, String action, String label) {
        Calls.received("logEvent", category, action, label);
    }
}
