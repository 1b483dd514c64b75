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

struct TexturesInUse {
    std::map<std::string, std::weak_ptr<Texture>> byPath;
};

std::optional<Image> decodeOnThisThread(const std::string& path) {
    auto image = Image::load(path);
    // SDL frees its per-thread data only for threads that it started itself.
    SDL_TLSCleanup();
    return image;
}

/// Without a window, most pictures are never needed.
std::future<std::optional<Image>> startDecoding(const std::string& path) {
    return SDL_GL_GetCurrentContext() ? std::async(std::launch::async, decodeOnThisThread, path)
                                      : std::async(std::launch::deferred, Image::load, path);
}

bool canMipmap(PixelSize size) {
    return std::has_single_bit(static_cast<unsigned>(size.width)) &&
           std::has_single_bit(static_cast<unsigned>(size.height));
}

} // namespace

Texture::Texture(Image image) : image_(std::move(image)), size_(image_->size()) {}

Texture::Texture(const std::string& path, Filter filter)
    : path_(path), filter_(filter), decoding_(startDecoding(path)) {}

Texture::~Texture() {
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
    auto texture = inUse[*path].lock();
    if (!texture)
        inUse[*path] = texture = std::make_shared<Texture>(*path, filter);
    return texture;
}

PixelSize Texture::size() {
    awaitDecoding();
    return size_;
}

void Texture::awaitDecoding() {
    if (!decoding_.valid())
        return;
    image_ = decoding_.get();
    if (image_)
        size_ = image_->size();
    else
        logMissing("image", path_);
}

void Texture::bind() {
    if (name_ == 0)
        upload();
    glBindTexture(GL_TEXTURE_2D, name_);
}

void Texture::upload() {
    awaitDecoding();
    const Image image = image_ ? std::move(*image_) : Image({1, 1});
    image_.reset();
    const bool mipmapped = filter_ == Filter::Mipmapped && canMipmap(image.size());

    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.size().width, image.size().height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels().data());
    if (mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace engine
