import java.io.IOException;
import org.vellum.engine.Engine;

/** Arguments: library, asset directory, data directory, scenario. The end of the input ends the game. */
final class Launcher {
    public static void main(String[] arguments) {
        System.load(arguments[0]);
        Scenario.prepare(arguments[3]);
        new Thread(Launcher::quitAtEndOfInput).start();
        System.exit(Engine.run(arguments[1], arguments[2], "tr_TR", "9.8", "127.0.0.1:1", "127.0.0.1:2", true));
    }

    private static void quitAtEndOfInput() {
        try {
            System.in.readAllBytes();
        } catch (IOException failure) {
            failure.printStackTrace();
        }
        Engine.quit();
    }
}
