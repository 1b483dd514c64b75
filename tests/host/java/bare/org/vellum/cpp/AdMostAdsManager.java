package org.vellum.cpp;

/** The class is there, but none of the methods that the library looks for. */
public final class AdMostAdsManager {
    public static int isRewardedAdAvailable() {
        return 1;
    }
}
