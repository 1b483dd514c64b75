// A number that tells one object from every other that the process makes, where an address cannot: a new object may be
// made where a freed one was. A copy is an object of its own, and so is one that has been assigned to.
#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

class Serial {
public:
    Serial() noexcept : value_(next()) {}
    Serial(const Serial& /*other*/) noexcept : Serial() {}
    Serial& operator=(const Serial& other) noexcept {
        if (this != &other)
            value_ = next();
        return *this;
    }
    ~Serial() = default;

    std::uint64_t value() const { return value_; }

private:
    static std::uint64_t next() {
        static std::atomic<std::uint64_t> last{0};
        return ++last;
    }

    std::uint64_t value_;
};

} // namespace engine
