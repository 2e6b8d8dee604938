// GLSL shader loader: one linked program (see GlslSupport.h).
#ifndef KGE_PLATFORM_SHADER_GL_SHADER_H
#define KGE_PLATFORM_SHADER_GL_SHADER_H

namespace cwc {

// Made and owned by glShaderManager.
class glShader {
 public:
  explicit glShader(unsigned int program) : program_(program) {}
  ~glShader();
  glShader(const glShader&) = delete;
  glShader& operator=(const glShader&) = delete;

  // Drawing between begin and end goes through the program. Both do nothing when the
  // shading language is not available.
  void begin();
  void end();

  unsigned int getProgram() const { return program_; }

 private:
  unsigned int program_;  // GL program object
};

}  // namespace cwc

#endif
