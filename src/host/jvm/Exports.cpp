// Everything that Java can call. It starts and ends the game through this class:
//
//     package org.vellum.engine;
//
//     public final class Engine {
//         /** Plays until the game ends and returns its exit status, 74 if what it last saved is not on disk. The
//          *  caller becomes the main thread. */
//         public static native int run(String assetDirectory, String dataDirectory, String language,
//                                      String appVersion, String dealHost, String timeHost, boolean verbose);
//         /** Asks the game for an orderly end once its run has been entered; before or after that it does nothing. */
//         public static native void quit();
//     }
//
// All but `run` may be called on any thread, also before the game starts; all but `quit` take effect on the main
// thread. The other events of an ad reach only whoever listens then, but a reward is paid once, by the run under way or
// by the next one in this process.
// A call with a null string is ignored.

#include "core/Player.h"
#include "engine/base/Log.h"
#include "host/common/AdEvents.h"
#include "host/jvm/HeldRewards.h"
#include "host/jvm/JavaHost.h"
#include "host/jvm/makeApplication.h"
#include "services/ThirdPartyManager.h"

#include <cstdlib>

namespace solitaire {
namespace {

using Interstitial = AdMostInterstitalAdListener;
using Rewarded = AdMostRewardedAdListener;

template <class Receiver>
void postText(JNIEnv* env, jstring text, Receiver receiver) {
    if (auto native = JavaBridge(*env).toNative(text))
        postToMainThread([receiver, native = std::move(*native)] { receiver(native); });
}

template <class Listener>
void postAdText(JNIEnv* env, jstring text, void (Listener::*event)(const std::string&)) {
    if (auto native = JavaBridge(*env).toNative(text))
        postAdEvent(event, std::move(*native));
}

} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    JavaBridge(*env).bind({"org/vellum/engine/Engine", "quit", "()V"}, [](JNIEnv*, jclass) { requestQuit(); });
    return JNI_VERSION_1_6;
}

JNIEXPORT jint Java_org_vellum_engine_Engine_run(JNIEnv* env, jclass, jstring assetDirectory, jstring dataDirectory,
                                                 jstring language, jstring appVersion, jstring dealHost,
                                                 jstring timeHost, jboolean verbose) {
    // A quit that Java sends from here on ends this run, also while it is still getting ready.
    const RunSpan run;
    if (!assetDirectory || !dataDirectory) {
        logProblem("the game needs an asset directory and a data directory");
        return EXIT_FAILURE;
    }
    const auto text = [env](jstring string) { return JavaBridge(*env).toNative(string).value_or(""); };
    setLogVerbose(verbose);

    LaunchOptions options{text(assetDirectory), text(dataDirectory), Device::system(text(appVersion))};
    if (language)
        options.device.language = Device::languageOf(text(language));
    JavaHost java(*env, {text(dealHost), text(timeHost)});
    setHost(java);
    // The rewards held from before are paid once the game has launched, and so has its payer. They follow what Java
    // sent during the launch, which the first frame delivers, so that a listener hears each ad's events in order.
    options.afterLaunch = [] { postToMainThread(heldRewards::pay); };
    const auto game = makeApplication();
    return runApplication(*game, options);
}

JNIEXPORT void Java_org_vellum_cpp_AppActivity_cameFromNotification(JNIEnv* env, jobject, jstring source) {
    postText(env, source, ThirdPartyManager::setSourceOfAppLaunch);
}

JNIEXPORT void Java_org_vellum_cpp_AppActivity_registerClient(JNIEnv* env, jobject, jstring profile) {
    postText(env, profile, Player::updatePlayerInfo);
}

JNIEXPORT void Java_org_vellum_cpp_AdMostAdsManager_interstitialOnDismiss(JNIEnv* env, jobject, jstring message) {
    postAdText(env, message, &Interstitial::interstitialOnDismiss);
}

JNIEXPORT void Java_org_vellum_cpp_AdMostAdsManager_interstitialOnShow(JNIEnv* env, jobject, jstring message) {
    postAdText(env, message, &Interstitial::interstitialOnShow);
}

JNIEXPORT void Java_org_vellum_cpp_AdMostAdsManager_interstitialOnReady(JNIEnv* env, jobject, jstring message) {
    postAdText(env, message, &Interstitial::interstitialOnReady);
}

JNIEXPORT void Java_org_vellum_cpp_AdMostAdsManager_interstitialOnFail(JNIEnv*, jobject, jint errorCode) {
    postAdEvent(&Interstitial::interstitialOnFail, errorCode);
}

JNIEXPORT void Java_org_vellum_cpp_AdMostAdsManager_rewardedOnDismiss(JNIEnv* env, jobject, jstring message) {
    postAdText(env, message, &Rewarded::rewardedOnDismiss);
}

JNIEXPORT void Java_org_vellum_cpp_AdMostAdsManager_rewardedOnShow(JNIEnv* env, jobject, jstring message) {
    postAdText(env, message, &Rewarded::rewardedOnShow);
}

JNIEXPORT void Java_org_vellum_cpp_AdMostAdsManager_rewardedOnReady(JNIEnv* env, jobject, jstring message) {
    postAdText(env, message, &Rewarded::rewardedOnReady);
}

JNIEXPORT void Java_org_vellum_cpp_AdMostAdsManager_rewardedOnComplete(JNIEnv* env, jobject, jstring message) {
    postAdText(env, message, &Rewarded::rewardedOnComplete);
}

JNIEXPORT void Java_org_vellum_cpp_AdMostAdsManager_rewardedOnFail(JNIEnv*, jobject, jint errorCode) {
    postAdEvent(&Rewarded::rewardedOnFail, errorCode);
}

JNIEXPORT void Java_org_vellum_cpp_AdMostAdsManager_rewardedOnReward(JNIEnv*, jobject, jint amount) {
    heldRewards::report(amount);
}

} // extern "C"

} // namespace solitaire
