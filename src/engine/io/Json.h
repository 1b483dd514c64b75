// The one JSON reader and writer. The reader is tolerant: asking for what is absent, or of another type, gives
// nothing and never fails, so text from outside can be walked without checks.
#pragma once

#include <rapidjson/fwd.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A value inside a `JsonDocument`, which must outlive it, or the absence of one.
class Json {
public:
    Json() = default;
    explicit Json(const rapidjson::Value* value) : value_(value) {}

    bool exists() const { return value_ != nullptr; }
    bool isObject() const;
    bool isArray() const;

    Json operator[](std::string_view key) const;
    std::vector<Json> elements() const;
    std::vector<std::pair<std::string, Json>> members() const;
    /// The first member, at any depth, that `other` lacks or holds otherwise, as its path of keys such as
    /// "generalInfo/chip"; nothing if `other` holds every member as it stands here. Objects are walked whatever the
    /// order of their members; any other value is compared whole, with its type.
    std::optional<std::string> firstMemberChangedIn(Json other) const;

    std::optional<bool> asBool() const;
    std::optional<int> asInt() const;
    /// Any integer that fits 64 bits; a negative one in two's complement.
    std::optional<std::uint64_t> asBits() const;
    /// Any integer from 0 that fits 64 bits.
    std::optional<std::uint64_t> asUnsigned() const;
    std::optional<std::string> asString() const;

private:
    const rapidjson::Value* value_ = nullptr;
};

class JsonDocument {
public:
    /// A text that is not exactly one JSON value, or is nested absurdly deep, has no root.
    explicit JsonDocument(std::string_view text);
    ~JsonDocument();

    Json root() const&;
    Json root() const&& = delete;

private:
    std::unique_ptr<rapidjson::Document> document_;
};

/// Writes pretty-printed JSON, indented by four spaces:
///
///     json.object([&] { json.member("chip", 400); json.key("decks").array([&] { json.value(1); }); });
class JsonWriter {
public:
    JsonWriter();
    ~JsonWriter();

    JsonWriter& key(std::string_view name);
    void value(bool value);
    void value(int value);
    void value(std::uint32_t value);
    void value(std::uint64_t value);
    void value(std::string_view value);
    void value(const char* value) { this->value(std::string_view(value)); }

    template <class T>
    void member(std::string_view name, const T& content) {
        key(name).value(content);
    }

    template <class WriteMembers>
    void object(WriteMembers writeMembers) {
        beginObject();
        writeMembers();
        endObject();
    }

    template <class WriteElements>
    void array(WriteElements writeElements) {
        beginArray();
        writeElements();
        endArray();
    }

    std::string text() const;

private:
    struct Output;

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();

    std::unique_ptr<Output> output_;
};

} // namespace engine
