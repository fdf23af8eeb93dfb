/*
 * Turns a vertex and a fragment body into a linked OpenGL program. Build compiles each stage
 * behind a profile-dependent version line, links them, and stores the program only after linking
 * succeeded; on failure it returns the driver's log with the failing step in front. The context
 * must be current, with the entry points loaded, both for building and for destroying a built
 * program.
 */
#include "engine/gl/GlProgram.h"

#include <vector>

namespace engine {

namespace {

const char* Prelude(GlProfile profile) {
    return profile == GlProfile::ES_30 ? "#version 300 es\nprecision highp float;\n"
                                       : "#version 330 core\n";
}

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    gl::GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating zero and is 0 without a log; the one zeroed char
    // then yields an empty string.
    std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1));
    gl::GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

GLuint Compile(GLenum stage, GlProfile profile, const char* body, std::string& error) {
    const GLuint shader = gl::CreateShader(stage);
    // The version directive has to come first in the source, so a body must not bring its own. The
    // null length array below means both parts are zero-terminated.
    const char* parts[] = {Prelude(profile), body};
    gl::ShaderSource(shader, 2, parts, nullptr);
    gl::CompileShader(shader);
    GLint ok = GL_FALSE;
    gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
                ShaderLog(shader);
        gl::DeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (mProgram != 0) {
        gl::DeleteProgram(mProgram);
    }
}

bool GlProgram::Build(GlProfile profile, const char* vertexBody, const char* fragmentBody,
                      std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, profile, vertexBody, error);
    if (vertex == 0) {
        return false;
    }
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, profile, fragmentBody, error);
    if (fragment == 0) {
        gl::DeleteShader(vertex);
        return false;
    }
    const GLuint program = gl::CreateProgram();
    gl::AttachShader(program, vertex);
    gl::AttachShader(program, fragment);
    gl::LinkProgram(program);
    // Attached shaders are only marked for deletion here and go away with the program.
    gl::DeleteShader(vertex);
    gl::DeleteShader(fragment);
    GLint ok = GL_FALSE;
    gl::GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        gl::GetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(length > 1 ? length : 1));
        gl::GetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
        error = std::string("link: ") + log.data();
        gl::DeleteProgram(program);
        return false;
    }
    mProgram = program;
    return true;
}

}  // namespace engine
