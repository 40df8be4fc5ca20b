/*
 * Compiles a vertex and a fragment shader for the chosen dialect, links them and owns the
 * resulting program. A compile or link failure prints the driver's log to stderr and aborts, so a
 * constructor that returns has a linked program. Moving hands the program over and leaves 0
 * behind, which marks an object with nothing to delete.
 */
#include "backends/gl/GlProgram.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace wb {

namespace {

GLuint Compile(const GLenum stage, const GlDialect dialect, const std::string_view name,
               const std::string_view source) {
    // GLSL wants the version directive ahead of any other code, so the sources must not carry
    // their own. The joined string has to outlive the glShaderSource call, which copies it.
    const std::string text = std::string(GlProgram::VersionLine(dialect)) + std::string(source);
    const char* pointer = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[4096] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        // A string_view need not end in a null character, so its length is passed along.
        std::fprintf(stderr, "wingbound: shader %.*s (%s) does not compile:\n%s\n",
                     static_cast<int>(name.size()), name.data(),
                     stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
        std::abort();
    }
    return shader;
}

}  // namespace

const char* GlProgram::VersionLine(const GlDialect dialect) {
    return dialect == GlDialect::Desktop33 ? "#version 330 core\n" : "#version 300 es\n";
}

GlProgram::GlProgram(const GlDialect dialect, const std::string_view name,
                     const std::string_view vertexSource, const std::string_view fragmentSource) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, dialect, name, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, dialect, name, fragmentSource);
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader still attached is only flagged here; it goes when the program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[4096] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        std::fprintf(stderr, "wingbound: shader %.*s does not link:\n%s\n", static_cast<int>(name.size()),
                     name.data(), log);
        std::abort();
    }
}

GlProgram::~GlProgram() {
    if (program != 0) glDeleteProgram(program);
}

GlProgram::GlProgram(GlProgram&& other) noexcept : program(std::exchange(other.program, 0)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    // Without this check a self-move would delete the program and then keep its stale name.
    if (this != &other) {
        if (program != 0) glDeleteProgram(program);
        program = std::exchange(other.program, 0);
    }
    return *this;
}

}  // namespace wb
