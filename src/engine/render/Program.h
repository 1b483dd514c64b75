// A linked GL program.
#pragma once

#include "engine/render/Shader.h"

#include <glm/fwd.hpp>

#include <string_view>

namespace engine {

class Program {
public:
    enum Attribute : unsigned { position, color, texCoord };

    /// What does not compile or link is logged under the name.
    Program(std::string_view name, const std::string& vertexSource, const std::string& fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    bool isLinked() const { return linked_; }
    void use(const glm::mat4& projection) const;
    /// Textures among the values go to the units from 1 on; unit 0 is the sprite's own.
    void set(const std::vector<Shader::Uniform>& uniforms) const;

private:
    unsigned id_;
    bool linked_ = false;
};

} // namespace engine
