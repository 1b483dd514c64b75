// An image for the GPU. It goes there when it is first drawn, so scenes can be built and stepped without a window.
#pragma once

#include "engine/base/Serial.h"
#include "engine/render/Image.h"

#include <future>
#include <memory>
#include <vector>

namespace engine {

class Texture {
public:
    enum class Filter {
        Linear,
        Mipmapped, ///< For pictures shown much smaller than they are; the sides must be powers of two.
    };

    explicit Texture(Image image);
    /// One to draw into, whose pixels are undefined until then.
    explicit Texture(PixelSize blank);
    /// Decodes the file on another thread, or on demand while there is no window; whoever needs the pixels waits.
    Texture(const std::string& path, Filter filter);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    /// The texture of an asset, shared for as long as anybody holds it. Null, and logged, if there is no such file.
    static std::shared_ptr<Texture> named(std::string_view file, Filter filter = Filter::Linear);

    /// Zero if the file was damaged.
    PixelSize size();
    /// No pixel lets anything through; unknown, and false, for one to draw into.
    bool isOpaque();
    Filter filter() const { return filter_; }
    /// Binds it to the active texture unit.
    void bind();
    /// GL's name for it; it is made on the first call.
    unsigned name();
    /// Its own, where another texture may later take its address.
    std::uint64_t serial() const { return serial_.value(); }

private:
    /// The image first, then for a mipmap each smaller level. Empty if the file was damaged.
    using Levels = std::vector<Image>;

    void awaitDecoding();
    void upload();

    std::string path_;
    Filter filter_ = Filter::Linear;
    std::future<Levels> decoding_;
    Levels levels_;
    PixelSize size_;
    bool opaque_ = false;
    bool blank_ = false;
    unsigned name_ = 0;
    Serial serial_;
};

} // namespace engine
