package org.vellum.engine;

/** Starts and ends the game. */
public final class Engine {
    public static native int run(String assetDirectory, String dataDirectory, String language, String appVersion,
                                 String dealHost, String timeHost, boolean verbose);

    public static native void quit();
}
