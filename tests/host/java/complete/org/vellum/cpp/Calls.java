package org.vellum.cpp;

import java.nio.charset.StandardCharsets;
import java.util.StringJoiner;
import java.util.function.Consumer;

/** Prints each call that the library makes, and lets the scenario react to it. */
public final class Calls {
    /** Hears each call as it is printed, such as "logEvent(probe|background|)". */
    public static Consumer<String> reaction = call -> {};
    public static boolean answer = true;

    static boolean received(String method, Object... arguments) {
        StringJoiner call = new StringJoiner("|", method + "(", ")");
        for (Object argument : arguments)
            call.add(argument.toString());
        System.out.writeBytes(("called: " + call + "\n").getBytes(StandardCharsets.UTF_8));
        System.out.flush();
        reaction.accept(call.toString());
        return answer;
    }
}
