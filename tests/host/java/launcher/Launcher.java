import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import org.vellum.engine.Engine;

/**
 * Arguments: library, asset directory, data directory, scenario. Each line of the input is a command: "quit" asks
 * the game to end, anything else goes to the scenario. The end of the input ends the game.
 */
final class Launcher {
    public static void main(String[] arguments) {
        System.load(arguments[0]);
        Scenario.prepare(arguments[3]);
        new Thread(Launcher::obeyInput).start();
        int status;
        do {
            status = Engine.run(arguments[1], arguments[2], "tr_TR", "9.8", "127.0.0.1:1", "127.0.0.1:2", true);
            System.out.println("ended: " + status);
        } while (Scenario.again());
        System.exit(status);
    }

    private static void obeyInput() {
        try (BufferedReader input = new BufferedReader(new InputStreamReader(System.in, StandardCharsets.UTF_8))) {
            for (String line; (line = input.readLine()) != null;) {
                if (line.equals("quit"))
                    Engine.quit();
                else
                    Scenario.command(line);
            }
        } catch (IOException failure) {
            failure.printStackTrace();
        }
        Engine.quit();
    }
}
