#pragma once

#include <string>

#include "engine/gl/GlFunctions.h"

namespace engine {

// Which shading language the context speaks; the shader bodies are the same.
enum class GlProfile { DESKTOP_CORE_33, ES_30 };

// A linked vertex + fragment program built from one source per stage, with
// the version line chosen by the profile.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Build(GlProfile profile, const char* vertexBody, const char* fragmentBody,
               std::string& error);
    void Use() const { gl::UseProgram(mProgram); }
    GLint Uniform(const char* name) const { return gl::GetUniformLocation(mProgram, name); }
    bool IsValid() const { return mProgram != 0; }

private:
    GLuint mProgram = 0;
};

}  // namespace engine
