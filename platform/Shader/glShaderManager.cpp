/*
 * Turns shader source files into linked GL programs and owns the resulting glShader objects.
 * loadFromFile compiles each requested stage through compile, links them and stores the program in
 * shaders_; a failure at any step deletes the GL objects made so far and returns null.
 * hasGlslSupport must have succeeded beforehand, because loading refuses to start otherwise.
 */
#include "Shader/glShaderManager.h"

#include <GL/glew.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "Shader/GlslSupport.h"

namespace cwc {

namespace {

bool readFile(const char* fileName, std::string* text) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  *text = buffer.str();
  return true;
}

// The compiler's or the linker's messages about a shader or a program object.
template <typename GetValue, typename GetLog>
std::string infoLog(GLuint object, GetValue getValue, GetLog getLog) {
  GLint length = 0;
  getValue(object, GL_INFO_LOG_LENGTH, &length);
  // The reported length counts the closing zero byte, so the string ends with one; callers print
  // it through c_str, which stops there.
  std::string log(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  if (length > 0) getLog(object, length, nullptr, &log[0]);
  return log;
}

// 0 when the file cannot be read or does not compile.
GLuint compile(GLenum type, const char* fileName) {
  std::string source;
  if (!readFile(fileName, &source)) {
    std::printf("Shader file not found: %s\n", fileName);
    return 0;
  }
  const GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  // The length is passed explicitly, so GL takes the file's bytes without looking for a
  // terminator.
  const GLint length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    std::printf("Shader %s does not compile:\n%s\n", fileName,
                infoLog(shader, glGetShaderiv, glGetShaderInfoLog).c_str());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

glShaderManager::glShaderManager() = default;

glShaderManager::~glShaderManager() = default;

glShader* glShaderManager::loadFromFile(const char* vertexFile, const char* fragmentFile) {
  if (!glslKnownAvailable()) return nullptr;
  const bool withVertex = vertexFile && *vertexFile;
  const bool withFragment = fragmentFile && *fragmentFile;
  if (!withVertex && !withFragment) return nullptr;
  GLuint vertex = 0;
  GLuint fragment = 0;
  if (withVertex && (vertex = compile(GL_VERTEX_SHADER, vertexFile)) == 0) return nullptr;
  if (withFragment && (fragment = compile(GL_FRAGMENT_SHADER, fragmentFile)) == 0) {
    // The vertex stage has already compiled by now and would leak without this.
    if (vertex) glDeleteShader(vertex);
    return nullptr;
  }
  const GLuint program = glCreateProgram();
  if (vertex) glAttachShader(program, vertex);
  if (fragment) glAttachShader(program, fragment);
  glLinkProgram(program);
  // The program keeps what it needs; the shader objects go once it is linked.
  if (vertex) glDeleteShader(vertex);
  // GL only marks an attached shader for deletion; it goes away with the program.
  if (fragment) glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    std::printf("Shader program %s does not link:\n%s\n", withFragment ? fragmentFile : vertexFile,
                infoLog(program, glGetProgramiv, glGetProgramInfoLog).c_str());
    glDeleteProgram(program);
    return nullptr;
  }
  // The vector holds pointers, so the returned address stays valid when it grows.
  shaders_.emplace_back(new glShader(program));
  return shaders_.back().get();
}

bool glShaderManager::free(glShader* shader) {
  for (auto it = shaders_.begin(); it != shaders_.end(); ++it) {
    if (it->get() == shader) {
      // Erasing runs the glShader destructor, which deletes the GL program; the caller's pointer
      // is dead afterwards.
      shaders_.erase(it);
      return true;
    }
  }
  return false;
}

}  // namespace cwc
