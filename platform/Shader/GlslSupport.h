// GLSL shader loader (Linux stand-in for the GLSL shader library the engine expects),
// written over GLEW. It loads vertex/fragment programs from files and switches them on
// and off; no uniforms beyond their defaults, no geometry shaders, no binary programs.
#ifndef KGE_PLATFORM_SHADER_GLSL_SUPPORT_H
#define KGE_PLATFORM_SHADER_GLSL_SUPPORT_H

namespace cwc {

// True when the current OpenGL context offers the shading language (OpenGL 2.0).
// Initialises GLEW on first use (a context must be current). Prints the detected
// OpenGL version and an "[OK]" or "[FAILED]" line to standard output.
bool hasGlslSupport();

// The last answer of hasGlslSupport, without asking OpenGL again (false before any).
bool glslKnownAvailable();

}  // namespace cwc

#endif
