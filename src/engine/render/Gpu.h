// Where batches become GL calls. It touches GL only when it is asked to draw.
#pragma once

#include "engine/render/BatchList.h"
#include "engine/render/Image.h"
#include "engine/render/Program.h"

#include <glm/mat4x4.hpp>

#include <map>

namespace engine {

class Canvas;

class Gpu {
public:
    struct Pass {
        PixelSize size;
        glm::mat4 projection;
        Color background;
    };

    void draw(const Pass& pass, std::span<const Batch> batches);
    /// Draws into an image in place of the window.
    Image drawToImage(const Pass& pass, std::span<const Batch> batches);
    /// Draws into a canvas of the pass's size in place of the window.
    void drawInto(Canvas& canvas, const Pass& pass, std::span<const Batch> batches);
    /// What has been drawn last.
    static Image readPixels(PixelSize size);

private:
    void apply(const Material& material, const glm::mat4& projection);
    const Program& standardProgram(const Material& material);
    const Program& programOf(const Shader& shader);

    std::map<std::string, Program, std::less<>> programs_;
};

} // namespace engine
