/*
 * Defines the GL function pointers, null at first, and fills them in list order through the
 * caller's loader.
 */
#include "engine/gl/GlFunctions.h"

namespace engine::gl {

#define ENGINE_GL_DEFINE(type, name, symbol) type name = nullptr;
ENGINE_GL_FUNCTIONS(ENGINE_GL_DEFINE)
#undef ENGINE_GL_DEFINE

bool LoadFunctions(ProcLoader loader, std::string& missing) {
#define ENGINE_GL_LOAD(type, name, symbol)          \
    name = reinterpret_cast<type>(loader(#symbol)); \
    if (name == nullptr) {                          \
        missing = #symbol;                          \
        return false;                               \
    }
    // Stops at the first symbol not found; pointers after it are not loaded.
    ENGINE_GL_FUNCTIONS(ENGINE_GL_LOAD)
#undef ENGINE_GL_LOAD
    return true;
}

}  // namespace engine::gl
