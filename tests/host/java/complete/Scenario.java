import java.util.concurrent.CompletableFuture;
import org.vellum.cpp.AdMostAdsManager;
import org.vellum.cpp.AppActivity;
import org.vellum.cpp.Calls;
import org.vellum.engine.Engine;

/** What the Java side does in each test. */
final class Scenario {
    private static final String PROFILE =
        "{\"generalInfo\": {\"chip\": 7777, \"name\": \"Restored from the cloud\", \"avatarName\": \"avatar_3.png\"},"
        + " \"duelInfo\": {\"matchPlayed\": 12}}";

    /** What happens after the first run, before a second; without it there is none. */
    private static Runnable betweenRuns = null;
    private static int rewardsLeft = 3;

    static void prepare(String name) {
        switch (name) {
            case "sayYes" -> Calls.answer = true;
            case "sayNo" -> Calls.answer = false;
            case "throw" -> Calls.reaction = call -> { throw new IllegalStateException("no " + call); };
            case "adEvents" -> during("showRewardedAd", () -> adEvents("🎁\0ü"));
            case "adEventsElsewhere" -> during("showRewardedAd", elsewhere(() -> adEvents("🎁\0ü")));
            case "adEventsUnheard" -> adEvents("early");
            // A video that reported its reward before the game starts, then a whole video's events as it launches.
            case "adEventsAfterAReward" -> {
                rewards(1);
                during("showRewardedAd", () -> adEvents("🎁\0ü"));
            }
            case "nulls" -> {
                during("showRewardedAd", () -> adEvents(null));
                handOver(null, null);
            }
            case "handOverBefore" -> elsewhere(Scenario::handOver).run();
            case "handOverDuring" -> during("getPreferences", Scenario::handOver);
            case "handOverDuringElsewhere" -> during("getPreferences", elsewhere(Scenario::handOver));
            // The menu asks for a video once the game is up; a backup that arrives then is followed by a reward.
            case "restoreLater" -> during("isRewardedAdAvailable", meanwhile(() -> {
                new AppActivity().registerClient(PROFILE);
                AdMostAdsManager.rewardedOnReward(50);
            }));
            // Each time the game logs that it goes to the background or pays, a video reports one more reward.
            case "rewardsAsItEnds" -> during("logEvent(probe|", elsewhere(Scenario::rewardOnceMore));
            // As good as without end: far more than the game waits for as it ends.
            case "rewardsWithoutEnd" -> {
                rewardsLeft = 1000;
                during("logEvent(probe|", Scenario::rewardOnceMore);
            }
            // A hundred videos that report their rewards before the game starts, as it asks for the stored profile,
            // or once a game has ended and before the next.
            case "rewardsBefore" -> rewards(100);
            case "rewardsAtLaunch" -> during("getPreferences", () -> rewards(100));
            case "rewardsAtLaunchElsewhere" -> during("getPreferences", elsewhere(() -> rewards(100)));
            case "rewardsBetweenRuns" -> betweenRuns = () -> rewards(100);
            // As "rewardsWithoutEnd", but the game gives up with a reward still held, and the videos stop; one more run.
            case "rewardsLeftAtTheEnd" -> {
                rewardsLeft = 1000;
                during("logEvent(probe|", Scenario::rewardOnceMore);
                betweenRuns = () -> {
                    System.out.println("sent: " + (1000 - rewardsLeft));
                    rewardsLeft = 0;
                };
            }
            case "quitFirst" -> Engine.quit();
            case "quitBetweenRuns" -> betweenRuns = Engine::quit;
            default -> throw new IllegalArgumentException(name);
        }
    }

    /** "reward N" sends that many rewards, one after the other. */
    static void command(String line) {
        String[] words = line.split(" ");
        if (!words[0].equals("reward"))
            throw new IllegalArgumentException(line);
        rewards(Integer.parseInt(words[1]));
    }

    /** After a game has ended, an activity's last callbacks may still ask for an end, or a video report its reward. */
    static boolean again() {
        if (betweenRuns == null)
            return false;
        betweenRuns.run();
        betweenRuns = null;
        return true;
    }

    private static void rewards(int count) {
        for (int reward = 0; reward < count; ++reward)
            AdMostAdsManager.rewardedOnReward(50);
        System.out.println("sent: " + count);
    }

    /** On each call that begins so. */
    private static void during(String call, Runnable work) {
        Calls.reaction = made -> {
            if (made.startsWith(call))
                work.run();
        };
    }

    private static Runnable elsewhere(Runnable work) {
        return () -> CompletableFuture.runAsync(work, task -> new Thread(task).start()).join();
    }

    /** On a thread of its own, which nobody waits for. */
    private static Runnable meanwhile(Runnable work) {
        return () -> new Thread(work).start();
    }

    private static void rewardOnceMore() {
        if (rewardsLeft > 0) {
            --rewardsLeft;
            AdMostAdsManager.rewardedOnReward(50);
        }
    }

    private static void handOver() {
        handOver(PROFILE, "reminder");
    }

    private static void handOver(String profile, String launchSource) {
        new AppActivity().registerClient(profile);
        AppActivity.cameFromNotification(launchSource);
    }

    private static void adEvents(String message) {
        AdMostAdsManager.interstitialOnDismiss(message);
        AdMostAdsManager.interstitialOnShow(message);
        AdMostAdsManager.interstitialOnReady(message);
        AdMostAdsManager.interstitialOnFail(-1);
        AdMostAdsManager.rewardedOnDismiss(message);
        AdMostAdsManager.rewardedOnShow(message);
        AdMostAdsManager.rewardedOnReady(message);
        AdMostAdsManager.rewardedOnComplete(message);
        AdMostAdsManager.rewardedOnFail(500);
        AdMostAdsManager.rewardedOnReward(50);
    }
}
