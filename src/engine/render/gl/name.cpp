/*
 * Pairs each kind of OpenGL object with its create and destroy calls, so that one owner serves
 * them all; the kind's number picks the row.
 */
#include "engine/render/gl/name.h"

#include "engine/render/window.h"

namespace engine::gl {
namespace {

struct Lifecycle {
  void (*create)(GLsizei, GLuint*);
  void (*destroy)(GLsizei, const GLuint*);
};

// In the order of `Kind`.
constexpr Lifecycle kLifecycles[] = {
    {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {glGenTextures, glDeleteTextures},
    {glGenFramebuffers, glDeleteFramebuffers},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
     [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }},
};

}  // namespace

Name::Name(Kind kind) : kind(kind), window(*Window::Instance) {
  kLifecycles[static_cast<int>(kind)].create(1, &name);
}

Name::~Name() {
  // Once the window has gone, `window` reads as empty, and there is no context left to delete
  // from.
  if (window) kLifecycles[static_cast<int>(kind)].destroy(1, &name);
}

}  // namespace engine::gl
