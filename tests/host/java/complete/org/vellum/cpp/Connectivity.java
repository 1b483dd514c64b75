package org.vellum.cpp;

public final class Connectivity {
    public static boolean isConnectedToInternet() {
        return Calls.received("isConnectedToInternet");
    }
}
