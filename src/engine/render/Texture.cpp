/*
 * Turns image files, images in memory or blank sizes into GL textures, in two stages. Decoding is
 * set up when a texture is made from a file and needs no GL; whoever first asks for size, opacity
 * or name collects its result. Upload happens on the first request for a name, needs a current
 * context, and then frees the pixels, while size and opacity stay known.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/io/Files.h"

#include <GLES2/gl2.h>
#include <SDL_thread.h>
#include <SDL_video.h>

#include <bit>
#include <map>

namespace engine {
namespace {

// Weak pointers, so that this table keeps no texture alive.
struct TexturesInUse {
    std::map<std::string, std::weak_ptr<Texture>> byPath;
};

bool canMipmap(PixelSize size) {
    return std::has_single_bit(static_cast<unsigned>(size.width)) &&
           std::has_single_bit(static_cast<unsigned>(size.height));
}

// Exactly one level: none means that decoding failed, and more that the smaller ones are already
// made, so asking again at upload adds nothing twice.
bool wantsMipmaps(const std::vector<Image>& levels, Texture::Filter filter) {
    return filter == Texture::Filter::Mipmapped && levels.size() == 1 && canMipmap(levels.front().size());
}

/// Down to one pixel, as a complete mipmap must go. Made by hand and not by the GPU: a software renderer spends longer
/// readying its first mipmap than making this on the CPU.
void addMipmaps(std::vector<Image>& levels) {
    while (levels.back().size().width > 1 || levels.back().size().height > 1)
        levels.push_back(levels.back().halved());
}

std::vector<Image> decode(const std::string& path, Texture::Filter filter) {
    std::vector<Image> levels;
    if (auto image = Image::load(path))
        levels.push_back(std::move(*image));
    if (wantsMipmaps(levels, filter))
        addMipmaps(levels);
    return levels;
}

std::vector<Image> decodeOnThisThread(const std::string& path, Texture::Filter filter) {
    auto levels = decode(path, filter);
    // SDL frees its per-thread data only for threads that it started itself.
    SDL_TLSCleanup();
    return levels;
}

// OpenGL ES 2 demands clamping for sides that are not powers of two, and its default minifying
// filter would need a mipmap.
void setSampling(bool mipmapped) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

/// Without a window, most pictures are never needed, and a mipmap only when one is drawn.
std::future<std::vector<Image>> startDecoding(const std::string& path, Texture::Filter filter) {
    // The deferred kind runs inside `get`, on the waiting thread, whose SDL data must stay, so it
    // calls plain `decode`. It skips the mipmap, which `upload` then adds.
    return SDL_GL_GetCurrentContext() ? std::async(std::launch::async, decodeOnThisThread, path, filter)
                                      : std::async(std::launch::deferred, decode, path, Texture::Filter::Linear);
}

} // namespace

Texture::Texture(Image image) : size_(image.size()), opaque_(image.isOpaque()) {
    levels_.push_back(std::move(image));
}

Texture::Texture(PixelSize blank) : size_(blank), blank_(true) {}

Texture::Texture(const std::string& path, Filter filter)
    : path_(path), filter_(filter), decoding_(startDecoding(path, filter)) {}

Texture::~Texture() {
    // Zero means never uploaded, so a texture that was not drawn needs no context here.
    if (name_ != 0)
        glDeleteTextures(1, &name_);
}

std::shared_ptr<Texture> Texture::named(std::string_view file, Filter filter) {
    const auto path = files().find(file);
    if (!path) {
        logMissing("image", file);
        return nullptr;
    }
    auto& inUse = singleton<TexturesInUse>().byPath;
    std::erase_if(inUse, [](const auto& entry) { return entry.second.expired(); });
    // A path already in use keeps the filter of its first caller, whatever is asked for now.
    auto texture = inUse[*path].lock();
    if (!texture)
        inUse[*path] = texture = std::make_shared<Texture>(*path, filter);
    return texture;
}

PixelSize Texture::size() {
    awaitDecoding();
    return size_;
}

bool Texture::isOpaque() {
    awaitDecoding();
    return opaque_;
}

void Texture::awaitDecoding() {
    // A future is valid until `get`, so the result is taken once; textures made without a file
    // never have one.
    if (!decoding_.valid())
        return;
    levels_ = decoding_.get();
    if (!levels_.empty()) {
        size_ = levels_.front().size();
        opaque_ = levels_.front().isOpaque();
    } else
        logMissing("image", path_);
}

void Texture::bind() {
    glBindTexture(GL_TEXTURE_2D, name());
}

unsigned Texture::name() {
    if (name_ == 0)
        upload();
    return name_;
}

void Texture::upload() {
    awaitDecoding();
    if (blank_) {
        glGenTextures(1, &name_);
        glBindTexture(GL_TEXTURE_2D, name_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size_.width, size_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        setSampling(false);
        return;
    }
    // A damaged file still gets a texture of one pixel, so that it has a name and is not tried at
    // every draw. `size` stays zero.
    if (levels_.empty())
        levels_.emplace_back(PixelSize{1, 1});
    if (wantsMipmaps(levels_, filter_))
        addMipmaps(levels_);
    const bool mipmapped = levels_.size() > 1;

    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    for (std::size_t level = 0; level < levels_.size(); ++level) {
        const Image& image = levels_[level];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA, image.size().width, image.size().height, 0,
                     GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    }
    // GL has copied the pixels by now, and a name other than zero keeps `upload` from running
    // again.
    levels_.clear();
    setSampling(mipmapped);
}

} // namespace engine
