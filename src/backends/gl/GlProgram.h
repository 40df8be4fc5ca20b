#pragma once

#include <string>
#include <string_view>

#include "backends/gl/GlApi.h"

namespace wb {

// Which dialect the context speaks; the shader sources are GLSL ES 3.00 and only the #version line
// differs between them.
enum class GlDialect { Desktop33, Es30 };

// A linked shader program. Sources are written without a #version line; this class puts the right one
// first. A compile or link error is a programming error: it is logged with the shader's log and aborts.
class GlProgram {
public:
    GlProgram() = default;
    GlProgram(GlDialect dialect, std::string_view name, std::string_view vertexSource,
              std::string_view fragmentSource);
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint id() const { return program; }
    void Use() const { glUseProgram(program); }
    // -1 when the uniform does not exist or was optimised away.
    GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

    static const char* VersionLine(GlDialect dialect);

private:
    GLuint program = 0;
};

}  // namespace wb
