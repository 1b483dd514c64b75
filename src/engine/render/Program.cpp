/*
 * Compiles and links a pair of shader sources and passes values to the result. Construction
 * attaches both stages, fixes the attribute locations and links, noting whether that worked; a
 * failed program remains an object that answers false to isLinked. Uniform calls act on the
 * current program, so `use` has to come before `set`.
 */
#include "engine/render/Program.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <glm/gtc/type_ptr.hpp>

#include <array>

namespace engine {
namespace {

void attachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        std::array<char, 512> reason{};
        glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
        logProblem("%s", reason.data());
    }
    // A shader that failed to compile is attached all the same: linking then fails, and isLinked
    // reports it.
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion and frees it along with the program.
    glDeleteShader(shader);
}

// std::visit picks the overload by the type that a uniform holds, so a type added to the variant
// needs an overload here.
struct UniformSetter {
    GLint location;
    // A reference, so that the count carries on from one uniform to the next.
    int& nextTextureUnit;

    void operator()(int value) const { glUniform1i(location, value); }
    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(Vec2 value) const { glUniform2f(location, value.x, value.y); }
    void operator()(ColorF value) const { glUniform4f(location, value.r, value.g, value.b, value.a); }
    void operator()(const std::vector<float>& values) const {
        glUniform1fv(location, static_cast<GLsizei>(values.size()), values.data());
    }
    void operator()(const std::shared_ptr<Texture>& texture) const {
        if (!texture)
            return;
        glActiveTexture(GL_TEXTURE0 + nextTextureUnit);
        texture->bind();
        // Unit 0 must be active again, because Gpu binds a material's texture to whichever unit is
        // active.
        glActiveTexture(GL_TEXTURE0);
        glUniform1i(location, nextTextureUnit++);
    }
};

} // namespace

Program::Program(std::string_view name, const std::string& vertexSource, const std::string& fragmentSource)
    : id_(glCreateProgram()) {
    attachShader(id_, GL_VERTEX_SHADER, vertexSource);
    attachShader(id_, GL_FRAGMENT_SHADER, fragmentSource);
    // Locations take effect at linking, so they are bound before it. With the same ones in every
    // program, Gpu enables the attribute arrays once per pass.
    glBindAttribLocation(id_, position, "a_position");
    glBindAttribLocation(id_, color, "a_color");
    glBindAttribLocation(id_, texCoord, "a_texCoord");
    glLinkProgram(id_);

    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    linked_ = linked == GL_TRUE;
    if (!linked_)
        logMissing("shader", name);
}

Program::~Program() {
    glDeleteProgram(id_);
}

void Program::use(const glm::mat4& projection) const {
    glUseProgram(id_);
    glUniformMatrix4fv(glGetUniformLocation(id_, "u_projection"), 1, GL_FALSE, glm::value_ptr(projection));
}

void Program::set(const std::vector<Shader::Uniform>& uniforms) const {
    int nextTextureUnit = 1;
    // A name that the program does not use has location -1, which GL silently ignores.
    for (const auto& [name, value] : uniforms)
        std::visit(UniformSetter{glGetUniformLocation(id_, name.c_str()), nextTextureUnit}, value);
}

} // namespace engine
