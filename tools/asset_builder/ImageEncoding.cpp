/*
 * Encodes images entirely in memory, PNG through libpng's simplified interface and JPEG through a
 * wrapper that owns libjpeg's state for a single image.
 */
#include "ImageEncoding.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

namespace assetbuilder {
namespace {

constexpr int jpegQuality = 88;

/// A libjpeg compressor together with the memory it writes to.
class JpegCompressor {
public:
    JpegCompressor() {
        // The error manager must be in place first, since creating the compressor may already
        // report through it.
        info_.err = jpeg_std_error(&errors_);
        jpeg_create_compress(&info_);
        jpeg_mem_dest(&info_, &bytes_, &size_);
    }
    // Not copyable, because libjpeg keeps pointers to this object's own members.
    JpegCompressor(const JpegCompressor&) = delete;
    JpegCompressor& operator=(const JpegCompressor&) = delete;
    ~JpegCompressor() {
        jpeg_destroy_compress(&info_);
        // libjpeg allocates the output buffer but leaves freeing it to the caller.
        std::free(bytes_);
    }

    std::string compress(const Image& image) {
        start(image.size());
        for (int y = 0; y < image.size().height; ++y) {
            // libjpeg only reads the row, but takes no pointer to const.
            auto* row = reinterpret_cast<JSAMPLE*>(const_cast<Pixel*>(&image.at(0, y)));
            jpeg_write_scanlines(&info_, &row, 1);
        }
        // Flushes the last data and sets the final address and size, so neither may be read
        // earlier.
        jpeg_finish_compress(&info_);
        return {reinterpret_cast<const char*>(bytes_), size_};
    }

private:
    void start(PixelSize size) {
        info_.image_width = static_cast<JDIMENSION>(size.width);
        info_.image_height = static_cast<JDIMENSION>(size.height);
        info_.input_components = sizeof(Pixel);
        // The fourth byte of each pixel is skipped, so rows go in without conversion.
        info_.in_color_space = JCS_EXT_RGBX;
        // The defaults depend on the input colour space, and they would overwrite the quality, so
        // this call belongs between the two.
        jpeg_set_defaults(&info_);
        jpeg_set_quality(&info_, jpegQuality, TRUE);
        info_.optimize_coding = TRUE;
        jpeg_start_compress(&info_, TRUE);
    }

    jpeg_compress_struct info_{};
    jpeg_error_mgr errors_{};
    unsigned char* bytes_ = nullptr;
    unsigned long size_ = 0;
};

} // namespace

std::string encodePng(const Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.size().width);
    png.height = static_cast<png_uint_32>(image.size().height);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;

    // An upper bound for any image of this size, so the buffer cannot be too small. The write then
    // stores the true length in the same variable, and the string is cut to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.data(), 0, nullptr))
        throw std::runtime_error(png.message);
    bytes.resize(size);
    return bytes;
}

std::string encodeJpeg(const Image& image) {
    return JpegCompressor().compress(image);
}

} // namespace assetbuilder
