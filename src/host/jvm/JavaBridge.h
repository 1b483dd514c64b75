// Static calls into Java, and strings both ways, for one thread. No call leaves a local reference or a pending
// exception behind: the game's thread does not return to Java until the game ends.
#pragma once

#include <jni.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace solitaire {

struct JavaMethod {
    const char* classPath;
    const char* name;
    const char* signature;
};

class JavaBridge {
public:
    using Argument = std::variant<jint, std::string_view>;

    explicit JavaBridge(JNIEnv& env) : env_(env) {}

    /// Calls a static method that returns nothing or a boolean. The result is that boolean, false if the method threw
    /// (which is logged), and nothing if there is no such method.
    std::optional<bool> call(const JavaMethod& method, std::initializer_list<Argument> arguments = {});
    /// Makes `function` the body of a native method, if Java declares it.
    void bind(const JavaMethod& method, void (*function)(JNIEnv*, jclass));

    /// In UTF-8; nothing for a null string.
    std::optional<std::string> toNative(jstring text);

private:
    jstring toJava(std::string_view text);
    jvalue toValue(const Argument& argument);
    bool invoke(jclass owner, jmethodID id, const JavaMethod& method, std::initializer_list<Argument> arguments);

    /// Clears what a failed look-up threw. A class or method that is merely absent is not worth a line in the log.
    void settleLookUp(const JavaMethod& method);
    jthrowable takeException();
    void report(jthrowable exception, const JavaMethod& method);

    JNIEnv& env_;
};

} // namespace solitaire
