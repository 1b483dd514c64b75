/*
 * Each call looks its Java method up by name, turns the arguments into JNI values, invokes the
 * method and reduces the outcome to an optional. Native functions are registered and strings
 * converted over the same environment. The public entry points open a local frame before they make
 * references, and the private helpers rely on that frame to release theirs. An exception is taken
 * and cleared before work goes on, because JNI permits hardly any calls while one is pending.
 */
#include "host/jvm/JavaBridge.h"

#include "engine/base/Log.h"

#include <vector>

namespace solitaire {
namespace {

// JNI's own "UTF" functions speak modified UTF-8, which writes U+0000 and everything beyond U+FFFF differently.
// Java's String class converts the real thing.
constexpr const char* stringClass = "java/lang/String";
constexpr const char* encoding = "UTF-8";

/// Deletes the local references made during its life.
class LocalFrame {
public:
    // A failed push leaves an OutOfMemoryError pending, which is cleared so that the calls after
    // it are allowed. `pushed_` then keeps the destructor from popping a frame that somebody else
    // pushed.
    explicit LocalFrame(JNIEnv& env) : env_(env), pushed_(env.PushLocalFrame(capacity) == JNI_OK) {
        if (!pushed_)
            env.ExceptionClear();
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() {
        if (pushed_)
            env_.PopLocalFrame(nullptr);
    }

private:
    static constexpr jint capacity = 32;

    JNIEnv& env_;
    bool pushed_;
};

} // namespace

std::optional<bool> JavaBridge::call(const JavaMethod& method, std::initializer_list<Argument> arguments) {
    const LocalFrame frame(env_);
    const jclass owner = env_.FindClass(method.classPath);
    // Both look-ups throw when they find nothing. An absent class skips the second one, so a null
    // `id` stands for either failure.
    const jmethodID id = owner ? env_.GetStaticMethodID(owner, method.name, method.signature) : nullptr;
    if (!id) {
        settleLookUp(method);
        return std::nullopt;
    }

    const bool answer = invoke(owner, id, method, arguments);
    // This must come before `answer` is used: what a JNI call returns is meaningless once the
    // method has thrown.
    if (const jthrowable exception = takeException()) {
        report(exception, method);
        return false;
    }
    return answer;
}

void JavaBridge::bind(const JavaMethod& method, void (*function)(JNIEnv*, jclass)) {
    const LocalFrame frame(env_);
    // The cast hides the function's type from the compiler. Since it takes just the environment
    // and the class, the signature has to be that of a static method without parameters or result,
    // "()V".
    const JNINativeMethod native{const_cast<char*>(method.name), const_cast<char*>(method.signature),
                                 reinterpret_cast<void*>(function)};
    const jclass owner = env_.FindClass(method.classPath);
    if (!owner || env_.RegisterNatives(owner, &native, 1) != JNI_OK)
        settleLookUp(method);
}

std::optional<std::string> JavaBridge::toNative(jstring text) {
    if (!text)
        return std::nullopt;
    const LocalFrame frame(env_);
    const jmethodID getBytes = env_.GetMethodID(env_.FindClass(stringClass), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env_.CallObjectMethod(text, getBytes, env_.NewStringUTF(encoding)));
    if (takeException())
        return std::nullopt;

    // The length counts bytes, not characters: "é" is one Java char but gives 2 here.
    const jsize length = env_.GetArrayLength(bytes);
    std::string native(length, '\0');
    env_.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(native.data()));
    return native;
}

// Needs a frame opened by the caller. A null result comes with an exception pending, which
// invoke() looks for.
jstring JavaBridge::toJava(std::string_view text) {
    const auto length = static_cast<jsize>(text.size());
    const jbyteArray bytes = env_.NewByteArray(length);
    if (!bytes)
        return nullptr;
    env_.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));

    const jclass string = env_.FindClass(stringClass);
    const jmethodID fromBytes = env_.GetMethodID(string, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(env_.NewObject(string, fromBytes, bytes, env_.NewStringUTF(encoding)));
}

jvalue JavaBridge::toValue(const Argument& argument) {
    if (const auto* number = std::get_if<jint>(&argument))
        return {.i = *number};
    return {.l = toJava(std::get<std::string_view>(argument))};
}

bool JavaBridge::invoke(jclass owner, jmethodID id, const JavaMethod& method,
                        std::initializer_list<Argument> arguments) {
    std::vector<jvalue> values;
    for (const Argument& argument : arguments) {
        values.push_back(toValue(argument));
        // Converting a string may have thrown. The Java method must not be called then; call()
        // finds the exception and logs it.
        if (env_.ExceptionCheck())
            return false;
    }
    // The return type ends a signature: "()Z" takes the boolean call, while "(I)V" takes the void
    // one and yields false.
    if (std::string_view(method.signature).ends_with('Z'))
        return env_.CallStaticBooleanMethodA(owner, id, values.data());
    env_.CallStaticVoidMethodA(owner, id, values.data());
    return false;
}

void JavaBridge::settleLookUp(const JavaMethod& method) {
    const jthrowable exception = takeException();
    // `isA` calls FindClass, so it may run only after takeException() has cleared what was
    // pending.
    const auto isA = [&](const char* classPath) { return env_.IsInstanceOf(exception, env_.FindClass(classPath)); };
    if (exception && !isA("java/lang/NoClassDefFoundError") && !isA("java/lang/NoSuchMethodError"))
        report(exception, method);
}

jthrowable JavaBridge::takeException() {
    // This local reference outlives the clearing, so the exception can still be examined and
    // logged.
    const jthrowable exception = env_.ExceptionOccurred();
    if (exception)
        env_.ExceptionClear();
    return exception;
}

void JavaBridge::report(jthrowable exception, const JavaMethod& method) {
    const jmethodID toString = env_.GetMethodID(env_.GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    const auto text = static_cast<jstring>(env_.CallObjectMethod(exception, toString));
    // toString() is Java code and may throw as well. That second exception is dropped, and the log
    // line says "an exception" instead.
    const auto description = takeException() ? std::nullopt : toNative(text);
    engine::logProblem("%s.%s threw %s", method.classPath, method.name, description.value_or("an exception").c_str());
}

} // namespace solitaire
