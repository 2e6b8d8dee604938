/*
 * Checks the current GL context for shader support and keeps the answer in g_glslAvailable, which
 * glslKnownAvailable hands to the rest of the shader loader without touching GL; hasGlslSupport
 * therefore has to run first.
 */
#include "Shader/GlslSupport.h"

#include <GL/glew.h>

#include <cstdio>

namespace cwc {

namespace {
bool g_glewReady = false;
bool g_glslAvailable = false;
}  // namespace

bool hasGlslSupport() {
  // A failed glewInit leaves the flag false, so the next call tries again.
  if (!g_glewReady) {
    const GLenum result = glewInit();
    g_glewReady = result == GLEW_OK;
    if (!g_glewReady)
      std::printf("GLEW initialisation failed: %s\n",
                  reinterpret_cast<const char*>(glewGetErrorString(result)));
  }
  const GLubyte* version = glGetString(GL_VERSION);
  std::printf("OpenGL version: %s\n", version ? reinterpret_cast<const char*>(version) : "unknown");
  g_glslAvailable = g_glewReady && GLEW_VERSION_2_0;
  std::printf(g_glslAvailable ? "[OK] OpenGL Shading Language is available\n"
                              : "[FAILED] OpenGL Shading Language is not available\n");
  std::fflush(stdout);
  return g_glslAvailable;
}

bool glslKnownAvailable() { return g_glslAvailable; }

}  // namespace cwc
