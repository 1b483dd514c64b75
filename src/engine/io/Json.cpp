/*
 * Parses JSON with rapidjson into a tree that light value handles point into, and writes it with
 * rapidjson's pretty printer. A document parses once, in its constructor, and a failure leaves it
 * without a tree, so that its root is an absent value. Look-ups and conversions on an absent or
 * mismatched value yield nothing in turn, which lets calls be chained. Handles own nothing and are
 * valid only while their document lives.
 */
#include "engine/io/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace engine {
namespace {

constexpr int deepestNesting = 64;

/// The parser recurses, so the depth is measured before it sees the text.
bool isNestedTooDeep(std::string_view text) {
    // Brackets inside strings do not count, and a backslash skips the character after it, so an
    // escaped quote does not end a string. 64 levels pass; the 65th open bracket ends the loop
    // with true.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= deepestNesting; ++i) {
        switch (text[i]) {
        case '\\': ++i; break;
        case '"': inString = !inString; break;
        case '[':
        case '{': depth += inString ? 0 : 1; break;
        case ']':
        case '}': depth -= inString ? 0 : 1; break;
        default: break;
        }
    }
    return depth > deepestNesting;
}

std::string_view textOf(const rapidjson::Value& string) {
    return {string.GetString(), string.GetStringLength()};
}

} // namespace

bool Json::isObject() const {
    return value_ && value_->IsObject();
}

bool Json::isArray() const {
    return value_ && value_->IsArray();
}

// A linear search; of duplicate keys the first one wins.
Json Json::operator[](std::string_view key) const {
    if (isObject())
        for (const auto& member : value_->GetObject())
            if (textOf(member.name) == key)
                return Json(&member.value);
    return {};
}

std::vector<Json> Json::elements() const {
    std::vector<Json> elements;
    if (isArray())
        for (const auto& element : value_->GetArray())
            elements.emplace_back(&element);
    return elements;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
    std::vector<std::pair<std::string, Json>> members;
    if (isObject())
        for (const auto& member : value_->GetObject())
            members.emplace_back(textOf(member.name), Json(&member.value));
    return members;
}

std::optional<std::string> Json::firstMemberChangedIn(Json other) const {
    // Only members on this side are looked up, so extra ones in `other` go unnoticed. With
    // {"a":{"b":1}} here and {"a":{"b":2}} there, the inner call returns "b" and the outer one
    // "a/b".
    for (const auto& [key, value] : members()) {
        const Json there = other[key];
        if (value.isObject() && there.isObject()) {
            if (auto inside = value.firstMemberChangedIn(there))
                return key + "/" + *inside;
        } else if (!there.exists() || *value.value_ != *there.value_) {
            return key;
        }
    }
    return std::nullopt;
}

std::optional<bool> Json::asBool() const {
    return value_ && value_->IsBool() ? std::optional(value_->GetBool()) : std::nullopt;
}

std::optional<int> Json::asInt() const {
    // A number outside the range of int, such as 3000000000, or one written as 1.0 gives nothing
    // rather than a converted value.
    return value_ && value_->IsInt() ? std::optional(value_->GetInt()) : std::nullopt;
}

std::optional<std::uint64_t> Json::asBits() const {
    if (value_ && value_->IsUint64())
        return value_->GetUint64();
    // Only negative integers get this far: -1 becomes 18446744073709551615.
    if (value_ && value_->IsInt64())
        return static_cast<std::uint64_t>(value_->GetInt64());
    return std::nullopt;
}

std::optional<std::uint64_t> Json::asUnsigned() const {
    return value_ && value_->IsUint64() ? std::optional(value_->GetUint64()) : std::nullopt;
}

std::optional<std::string> Json::asString() const {
    return value_ && value_->IsString() ? std::optional<std::string>(textOf(*value_)) : std::nullopt;
}

JsonDocument::JsonDocument(std::string_view text) {
    // The parser would take a zero byte for the end of the text.
    if (text.empty() || text.find('\0') != std::string_view::npos || isNestedTooDeep(text))
        return;
    // The encoding is not checked: one bad byte in a name must not cost the player the whole profile.
    document_ = std::make_unique<rapidjson::Document>();
    // Anything but white space after the value is a parse error too. Dropping the document is what
    // makes `root` absent.
    if (document_->Parse(text.data(), text.size()).HasParseError())
        document_.reset();
}

JsonDocument::~JsonDocument() = default;

Json JsonDocument::root() const& {
    return Json(document_.get());
}

struct JsonWriter::Output {
    // Declared before `writer`, which is built on it and keeps a reference to it.
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer{buffer};
};

JsonWriter::JsonWriter() : output_(std::make_unique<Output>()) {}

JsonWriter::~JsonWriter() = default;

JsonWriter& JsonWriter::key(std::string_view name) {
    // rapidjson's writer tells names from values by their turn within the object, so a name goes
    // out as a plain string and exactly one value must follow it.
    value(name);
    return *this;
}

void JsonWriter::value(bool value) {
    output_->writer.Bool(value);
}

void JsonWriter::value(int value) {
    output_->writer.Int(value);
}

void JsonWriter::value(std::uint32_t value) {
    output_->writer.Uint(value);
}

void JsonWriter::value(std::uint64_t value) {
    output_->writer.Uint64(value);
}

void JsonWriter::value(std::string_view value) {
    // An empty view may carry a null pointer, which rapidjson asserts against even at length 0.
    output_->writer.String(value.empty() ? "" : value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

std::string JsonWriter::text() const {
    return {output_->buffer.GetString(), output_->buffer.GetSize()};
}

void JsonWriter::beginObject() {
    output_->writer.StartObject();
}

void JsonWriter::endObject() {
    output_->writer.EndObject();
}

void JsonWriter::beginArray() {
    output_->writer.StartArray();
}

void JsonWriter::endArray() {
    output_->writer.EndArray();
}

} // namespace engine
