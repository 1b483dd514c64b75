// Changing bytes blindly seldom leaves a text that parses. Half of the changes therefore keep its form, and only
// exchange or replace the numbers and truth values in it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

namespace {

// Kept as an offset, not as a view, because the text is changed while its values are in use.
struct Value {
    std::size_t start;
    std::size_t length;
};

// In {"a":-5,"b":true} this finds {5, 2} and {12, 4}. Digits inside names count too, and 1.5 gives
// two values. Where nothing matches, the scan still moves on by one character, or it would never
// end.
std::vector<Value> valuesIn(std::string_view text) {
    std::vector<Value> values;
    for (std::size_t start = 0; start < text.size();) {
        const std::string_view rest = text.substr(start);
        const std::size_t digits = std::min(rest.find_first_not_of("-0123456789"), rest.size());
        const std::size_t length = rest.starts_with("true") ? 4 : rest.starts_with("false") ? 5 : digits;
        if (length > 0)
            values.push_back({start, length});
        start += std::max<std::size_t>(length, 1);
    }
    return values;
}

void changeValue(std::string& text, std::minstd_rand& random) {
    constexpr std::array edges{"true",       "false",       "-1",         "999999",
                               "2147483647", "-2147483648", "4294967295", "9223372036854775807"};
    const std::vector<Value> values = valuesIn(text);
    if (values.empty())
        return;
    const std::size_t oneIndex = random() % values.size();
    // Put in order because the exchange below relies on the second value lying behind the first.
    const auto [first, second] = std::minmax({oneIndex, random() % values.size()});
    const auto textOf = [&](std::size_t index) { return text.substr(values[index].start, values[index].length); };
    const auto replace = [&](std::size_t index, const std::string& with) {
        text.replace(values[index].start, values[index].length, with);
    };

    if (first != second && random() % 3 == 0) {
        const std::string earlier = textOf(first);
        const std::string later = textOf(second);
        // The later value goes first, since a change of length moves all that follows it. In
        // [7,true] this gives [7,7] and then [true,7]; the other way round, the second offset
        // would point into the new word.
        replace(second, earlier);
        replace(first, later);
    } else {
        replace(oneIndex, random() % 2 == 0 ? edges[random() % edges.size()] : std::to_string(random() % 14));
    }
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
    std::minstd_rand random(seed);
    if (random() % 2 == 0)
        return LLVMFuzzerMutate(data, size, capacity);
    std::string text(data, data + size);
    changeValue(text, random);
    // A replacement can be longer than what it replaces, and the buffer holds no more than its
    // capacity.
    text.resize(std::min(text.size(), capacity));
    std::ranges::copy(text, data);
    return text.size();
}
