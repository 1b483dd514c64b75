// What it costs to show again what has been shown: the picture kept behind the waterfall, made anew each time a card
// leaves the table, and the seconds of the stand-in's video, given their text in every frame. It counts what is made
// by watching the calls into GL and the font library, and times the frames.

#include "host/desktop/StandInRewardedVideo.h"
#include "measure.h"
#include "support/TablePlay.h"
#include "table/WinScreen.h"

#include <GLES2/gl2.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>

struct _TTF_Font; // NOLINT(bugprone-reserved-identifier): the library's name

namespace {

struct Made {
    int stencils = 0;
    double stencilMegabytes = 0;
    int canvasesDrawn = 0;
    int typefacesOpened = 0;
};

Made made;

template <class Function>
Function* real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

// The game's calls come here first, and go on to the libraries.
extern "C" {

void glRenderbufferStorage(GLenum target, GLenum format, GLsizei width, GLsizei height) {
    static auto* const next = real<void(GLenum, GLenum, GLsizei, GLsizei)>("glRenderbufferStorage");
    if (format == GL_STENCIL_INDEX8) {
        ++made.stencils;
        made.stencilMegabytes += static_cast<double>(width) * height / (1024 * 1024);
    }
    next(target, format, width, height);
}

void glBindFramebuffer(GLenum target, GLuint framebuffer) {
    static auto* const next = real<void(GLenum, GLuint)>("glBindFramebuffer");
    if (framebuffer != 0)
        ++made.canvasesDrawn;
    next(target, framebuffer);
}

_TTF_Font* TTF_OpenFont(const char* file, int pointSize) {
    static auto* const next = real<_TTF_Font*(const char*, int)>("TTF_OpenFont");
    ++made.typefacesOpened;
    return next(file, pointSize);
}

} // extern "C"

namespace solitaire {
namespace {

using measure::milliseconds;

constexpr int pictureBackground = 12;
constexpr std::array sizes{PixelSize{540, 960}, PixelSize{1080, 2340}};

class Bench : public GameHarness {
public:
    explicit Bench(PixelSize size) { frameSize = size; }

    void measureWaterfall() {
        launchToMenu();
        // A picture, which stands still behind the table, unlike the sceneries that move.
        player().preferenceInfo.background = pictureBackground;
        root().showTable(GameType::DrawOne, firstGameOrder(), {});
        const TablePlay play(*this);
        for (const Place move : play.steps()) {
            playStep(play.board(), move);
            step(0.1f);
        }
        made = {};
        std::vector<double> plain;
        std::vector<double> withPicture;
        while (!find<WinScreen>() && plain.size() + withPicture.size() < maxWaterfallFrames) {
            const int before = made.canvasesDrawn;
            const double time = milliseconds([this] { finishFrame(); });
            (made.canvasesDrawn > before ? withPicture : plain).push_back(time);
        }
        std::printf(
            "  the waterfall, %zu frames: the picture drawn %d times; stencils made for it: %d, %.1f MB in all\n",
            plain.size() + withPicture.size(), made.canvasesDrawn, made.stencils, made.stencilMegabytes);
        std::printf("  a frame: %.2f ms; one that draws the picture too: %.2f ms (medians)\n", median(plain),
                    median(withPicture));
    }

    void measureVideo() {
        launchToMenu();
        StandInRewardedVideo video([this] { return now; });
        made = {};
        video.show();
        std::vector<double> updates;
        while (director().overlay()) {
            updates.push_back(milliseconds([this] { step(); }));
            draw();
            glFinish();
        }
        std::printf("  the video, %zu frames: the typeface opened %d times; an update: %.3f ms (median), %.3f ms at "
                    "worst\n",
                    updates.size(), made.typefacesOpened, median(updates), *std::ranges::max_element(updates));
    }

private:
    static constexpr std::size_t maxWaterfallFrames = 60 * 60;

    static double median(std::vector<double> samples) {
        if (samples.empty())
            return 0;
        std::ranges::sort(samples);
        return samples[samples.size() / 2];
    }

    void finishFrame() {
        step();
        draw();
        glFinish();
    }
};

} // namespace
} // namespace solitaire

int main() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    for (const auto size : solitaire::sizes) {
        std::printf("at %d x %d\n", size.width, size.height);
        solitaire::Bench bench(size);
        bench.measureWaterfall();
        bench.measureVideo();
    }
}
