// GLSL shader loader: makes and owns programs (see GlslSupport.h).
#ifndef KGE_PLATFORM_SHADER_GL_SHADER_MANAGER_H
#define KGE_PLATFORM_SHADER_GL_SHADER_MANAGER_H

#include <memory>
#include <string>
#include <vector>

#include "Shader/glShader.h"

namespace cwc {

class glShaderManager {
 public:
  glShaderManager();
  // Deletes every program it made (a GL context must still be current).
  ~glShaderManager();
  glShaderManager(const glShaderManager&) = delete;
  glShaderManager& operator=(const glShaderManager&) = delete;

  // Compiles and links the program of the given source files; a null or empty vertex
  // file leaves the fixed-function vertex stage. Returns null (and prints the compiler's
  // log to standard output) when a file cannot be read, a stage does not compile, the
  // program does not link, or GLSL is not available. The manager owns the result.
  glShader* loadFromFile(const char* vertexFile, const char* fragmentFile);

  // Deletes a program made here; false for one it does not know.
  bool free(glShader* shader);

 private:
  std::vector<std::unique_ptr<glShader>> shaders_;
};

}  // namespace cwc

#endif
