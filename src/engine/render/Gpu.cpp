/*
 * Sets up the GL state of a pass, then goes through its batches in order, setting stencil, texture
 * and program for each before drawing its triangles. Programs are built when a material first
 * needs them and kept in one map, under the colour expression for standard ones and the joined
 * file names for a shader's own. Drawing into a canvas or an image is the same draw with another
 * frame buffer bound.
 */
#include "engine/render/Gpu.h"

#include "engine/app/Director.h"
#include "engine/io/Files.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

// Program binds these attributes and sets u_projection by name, so a name changed here must change
// there too.
constexpr const char* standardVertexShader = R"(
    attribute vec4 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform mat4 u_projection;
    varying vec4 v_color;
    varying vec2 v_texCoord;
    void main() {
        gl_Position = u_projection * a_position;
        v_color = a_color;
        v_texCoord = a_texCoord;
    })";

constexpr const char* fragmentPrologue = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D u_texture;
    varying vec4 v_color;
    varying vec2 v_texCoord;
)";

// These expressions are pasted into the fragment shader and also serve as keys of programs_, so
// each must be different.
constexpr const char* solidColor = "v_color";
constexpr const char* texturedColor = "v_color * texture2D(u_texture, v_texCoord)";
// Leaning towards the larger mipmap keeps small text and icons crisp.
constexpr const char* mipmappedColor = "v_color * texture2D(u_texture, v_texCoord, -0.7)";

bool usesStencil(const Material& material) {
    // A clip shape drawn at depth 0 still needs the stencil, because it writes the first level.
    return material.clipDepth > 0 || material.stencil != Material::Stencil::Test;
}

void applyStencil(const Material& material) {
    const GLboolean paints = material.stencil == Material::Stencil::Test ? GL_TRUE : GL_FALSE;
    glColorMask(paints, paints, paints, paints);
    if (!usesStencil(material)) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // A pixel's stencil value is the number of open clips that cover it. A shape pushed at depth 1
    // turns 1 into 2, and content at depth 2 then shows only there. Where triangles of one shape
    // overlap, the second finds 2 instead of 1 and fails, so a pixel is counted once.
    glStencilFunc(GL_EQUAL, material.clipDepth, 0xFF);
    const GLenum change = material.stencil == Material::Stencil::Increment ? GL_INCR : GL_DECR;
    glStencilOp(GL_KEEP, GL_KEEP, paints == GL_TRUE ? GL_KEEP : change);
}

void drawTriangles(const std::vector<Vertex>& vertices) {
    // The vector must not be empty, since front() needs an element. The pointers lead into it, so
    // it must stay unchanged until glDrawArrays returns.
    const Vertex& first = vertices.front();
    glVertexAttribPointer(Program::position, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(Program::color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(Program::texCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

} // namespace

void Gpu::draw(const Pass& pass, std::span<const Batch> batches) {
    const bool clips = std::ranges::any_of(batches, usesStencil, &Batch::material);
    const ColorF background = ColorF::of(pass.background);
    glViewport(0, 0, pass.size.width, pass.size.height);
    // glClear obeys the colour mask, which a clip shape at the end of the last pass may have left
    // off.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | (clips ? GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : 0));

    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Colours arrive premultiplied, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const GLuint attribute : {Program::position, Program::color, Program::texCoord})
        glEnableVertexAttribArray(attribute);
    for (const Batch& batch : batches) {
        apply(batch.material, pass.projection);
        drawTriangles(batch.vertices);
    }
}

Image Gpu::drawToImage(const Pass& pass, std::span<const Batch> batches) {
    Canvas canvas(pass.size);
    // Must live until the pixels are read, because glReadPixels takes them from the bound frame
    // buffer.
    const auto drawing = canvas.drawInto();
    draw(pass, batches);
    return readPixels(pass.size);
}

void Gpu::drawInto(Canvas& canvas, const Pass& pass, std::span<const Batch> batches) {
    const auto drawing = canvas.drawInto();
    draw(pass, batches);
}

Image Gpu::readPixels(PixelSize size) {
    Image image(size);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    // GL returns the bottom row first, while an Image starts at the top.
    image.flipVertically();
    return image;
}

void Gpu::apply(const Material& material, const glm::mat4& projection) {
    applyStencil(material);
    if (material.texture)
        material.texture->bind();

    const Program* own = material.shader ? &programOf(*material.shader) : nullptr;
    // A program that failed to link stays in the map, so the standard one steps in without
    // compiling the broken one again for each batch.
    if (!own || !own->isLinked()) {
        standardProgram(material).use(projection);
        return;
    }
    const Rect frame = material.frame;
    own->use(projection);
    // The engine's values go first, so a shader's own uniform of the same name wins. Both calls
    // number textures from 1, which cannot clash because this one has none.
    own->set({{"u_frame", ColorF{frame.x, frame.y, frame.width, frame.height}},
              {"u_now", static_cast<float>(director().framesDrawn()) * Director::frameInterval}});
    own->set(material.shader->uniforms);
}

const Program& Gpu::standardProgram(const Material& material) {
    std::string_view color = solidColor;
    if (material.texture)
        color = material.texture->filter() == Texture::Filter::Mipmapped ? mipmappedColor : texturedColor;
    // The map's transparent comparison finds a string_view directly, so a string is made only when
    // a program is built.
    if (const auto built = programs_.find(color); built != programs_.end())
        return built->second;
    const std::string source = fragmentPrologue + ("void main() { gl_FragColor = " + std::string(color) + "; }");
    return programs_.try_emplace(std::string(color), "standard", standardVertexShader, source).first->second;
}

const Program& Gpu::programOf(const Shader& shader) {
    const std::string name = shader.vertexFile + " + " + shader.fragmentFile;
    if (const auto built = programs_.find(name); built != programs_.end())
        return built->second;
    const auto source = [](const std::string& file) { return files().readAsset(file).value_or(""); };
    return programs_.try_emplace(name, name, source(shader.vertexFile), source(shader.fragmentFile)).first->second;
}

} // namespace engine
