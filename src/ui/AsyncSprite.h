// A sprite that shows a placeholder until its picture has been downloaded. The picture's file goes with the sprite.
#pragma once

#include "engine/io/Downloader.h"
#include "engine/scene/Sprite.h"
#include "services/Prelude.h"

#include <cstdint>
#include <optional>

namespace solitaire {

namespace asyncutils {

/// Milliseconds since the Unix epoch.
std::int64_t get_time();

} // namespace asyncutils

class AsyncSprite : public Sprite {
public:
    /// The placeholder is an image file, and may be empty. Either picture is stretched to the size.
    static std::shared_ptr<AsyncSprite> createFromURL(const std::string& url, Size size,
                                                      const std::string& placeholder);

    ~AsyncSprite() override;

private:
    void initFromURL(const std::string& url, Size size, const std::string& placeholder);
    void onDownloadCompleted();
    void showStretched(const std::string& file);

    std::optional<Downloader> downloader_;
    std::string temporaryFile_;
    Size wantedSize_;
};

} // namespace solitaire
