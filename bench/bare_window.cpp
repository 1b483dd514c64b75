// The yardstick: a window with nothing of the game in it, which blends five full-screen textures. It is 540 x 960
// unless given a size, such as 1080x2340.

#include "measure.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

struct WindowSize {
    int width = 540;
    int height = 960;
};

/// The size is the first argument, such as "1080x2340".
WindowSize sizeFrom(int count, char** arguments) {
    WindowSize size;
    // Both numbers must be read: "1080x2340" gives 2, while "1080" alone gives 1 and ends the run
    // with status 2. With no argument the defaults stand.
    if (count > 1 && std::sscanf(arguments[1], "%dx%d", &size.width, &size.height) != 2)
        std::exit(2);
    return size;
}

void attachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

void useTexturedQuad() {
    const GLuint program = glCreateProgram();
    // One attribute serves twice: a corner from 0 to 1 is the texture coordinate, and 2 * corner -
    // 1 stretches it to clip space, from -1 to 1.
    attachShader(program, GL_VERTEX_SHADER,
                 "attribute vec2 corner; varying vec2 at;"
                 "void main() { at = corner; gl_Position = vec4(2.0 * corner - 1.0, 0.0, 1.0); }");
    attachShader(program, GL_FRAGMENT_SHADER,
                 "precision mediump float; uniform sampler2D image; varying vec2 at;"
                 "void main() { gl_FragColor = texture2D(image, at); }");
    // A binding takes effect only at the next link, so it comes before glLinkProgram. Index 0 is
    // the one the vertex pointer below feeds.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);

    // With no vertex buffer bound, GL keeps this address and reads it at each draw, long after
    // this function has returned, so the array must be static.
    static constexpr std::array<float, 8> corners{0, 0, 1, 0, 0, 1, 1, 1};
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners.data());
    glEnableVertexAttribArray(0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GLuint makeTranslucentTexture(WindowSize size) {
    // Four bytes a pixel, 2,073,600 at 540 x 960. All channels are 128, a half-transparent white
    // with its alpha already multiplied in, which is what the GL_ONE blend expects.
    const std::vector<GLubyte> pixels(static_cast<std::size_t>(4 * size.width * size.height), 128);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default filter wants mipmaps, and there is only level 0. ES 2.0 also needs clamping for
    // sizes that are not powers of two, such as 540 x 960.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

} // namespace

int main(int count, char** arguments) {
    const WindowSize size = sizeFrom(count, arguments);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, size.width, size.height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    useTexturedQuad();
    std::array<GLuint, 5> textures{};
    std::ranges::generate(textures, [size] { return makeTranslucentTexture(size); });

    const auto frame = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        for (const GLuint texture : textures) {
            glBindTexture(GL_TEXTURE_2D, texture);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
        // Waits until the drawing is done, so that a sample times the pixels and not just the
        // queueing of commands.
        glFinish();
    };
    frame();
    SDL_GL_SwapWindow(window);
    // game_bench.cpp waits for this very text, and finds the next two figures by "frame: " and
    // "peak: ".
    std::fprintf(stderr, "first frame shown\n");
    std::fprintf(stderr, "frame: %f\n", measure::median(120, [&] { return measure::milliseconds(frame); }));
    std::fprintf(stderr, "peak: %f\n", measure::peakMegabytes());
    SDL_Quit();
}
