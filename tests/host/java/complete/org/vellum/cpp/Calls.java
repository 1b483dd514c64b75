package org.vellum.cpp;

import java.nio.charset.StandardCharsets;
import java.util.StringJoiner;
import java.util.function.Consumer;

/** Prints each call that the library makes, and lets the scenario react to it. */
public final class Calls {
    public static Consumer<String> reaction = method -> {};
    public static boolean answer = true;

    static boolean received(String method, Object... arguments) {
        StringJoiner line = new StringJoiner("|", "called: " + method + "(", ")\n");
        for (Object argument : arguments)
            line.add(argument.toString());
        System.out.writeBytes(line.toString().getBytes(StandardCharsets.UTF_8));
        System.out.flush();
        reaction.accept(method);
        return answer;
    }
}
