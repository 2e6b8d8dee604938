/*
 * Binds and deletes one linked program, skipping each GL call unless hasGlslSupport last found the
 * shading language.
 */
#include "Shader/glShader.h"

#include <GL/glew.h>

#include "Shader/GlslSupport.h"

namespace cwc {

glShader::~glShader() {
  if (glslKnownAvailable() && program_ != 0) glDeleteProgram(program_);
}

void glShader::begin() {
  if (glslKnownAvailable()) glUseProgram(program_);
}

void glShader::end() {
  if (glslKnownAvailable()) glUseProgram(0);
}

}  // namespace cwc
