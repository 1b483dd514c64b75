/** This app has no activity and no connectivity check, and so nothing to prepare or to send. */
final class Scenario {
    static void prepare(String name) {}

    static void command(String line) {}

    static boolean again() {
        return false;
    }
}
