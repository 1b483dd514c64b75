/** This app has no activity and no connectivity check, and so nothing to prepare. */
final class Scenario {
    static void prepare(String name) {}
}
