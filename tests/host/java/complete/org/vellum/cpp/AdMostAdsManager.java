package org.vellum.cpp;

public final class AdMostAdsManager {
    public static native void interstitialOnDismiss(String message);
    public static native void interstitialOnShow(String message);
    public static native void interstitialOnReady(String message);
    public static native void interstitialOnFail(int errorCode);
    public static native void rewardedOnDismiss(String message);
    public static native void rewardedOnShow(String message);
    public static native void rewardedOnReady(String message);
    public static native void rewardedOnComplete(String message);
    public static native void rewardedOnFail(int errorCode);
    public static native void rewardedOnReward(int amount);

    public static void showInterstitialAd() {
        Calls.received("showInterstitialAd");
    }

    public static void showRewardedAd() {
        Calls.received("showRewardedAd");
    }

    public static boolean isRewardedAdAvailable() {
        return Calls.received("isRewardedAdAvailable");
    }
}
