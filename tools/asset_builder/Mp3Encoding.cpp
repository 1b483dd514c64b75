#include "Mp3Encoding.h"

#include "Handle.h"

#include <mutex>
#include <stdexcept>

#include <lame/lame.h>

namespace assetbuilder {
namespace {

using Encoder = Handle<lame_global_flags, lame_close>;

constexpr int kilobitsPerSecond = 128;

int checked(int result) {
    if (result < 0)
        throw std::runtime_error("LAME error " + std::to_string(result));
    return result;
}

Encoder createEncoder() {
    Encoder encoder(lame_init());
    if (!encoder)
        throw std::bad_alloc();
    lame_set_in_samplerate(encoder.get(), sampleRate);
    lame_set_out_samplerate(encoder.get(), sampleRate);
    lame_set_num_channels(encoder.get(), 1);
    lame_set_mode(encoder.get(), MONO);
    lame_set_brate(encoder.get(), kilobitsPerSecond);
    lame_set_quality(encoder.get(), 2);
    checked(lame_init_params(encoder.get()));
    return encoder;
}

} // namespace

std::string encodeMp3(const Samples& samples) {
    // Each new encoder rewrites tables that all of LAME's encoders share.
    static std::mutex oneAtATime;
    const std::scoped_lock lock(oneAtATime);

    const Encoder encoder = createEncoder();
    const int count = static_cast<int>(samples.size());
    const int capacity = count * 5 / 4 + 2 * 7200; // LAME's stated worst case, for encoding and for flushing
    std::vector<unsigned char> bytes(static_cast<std::size_t>(capacity));
    int size = checked(
        lame_encode_buffer_ieee_double(encoder.get(), samples.data(), samples.data(), count, bytes.data(), capacity));
    size += checked(lame_encode_flush(encoder.get(), bytes.data() + size, capacity - size));
    // The first frame tells a decoder how much silence the encoder put in front, so that a sound starts on time.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + size};
}

} // namespace assetbuilder
