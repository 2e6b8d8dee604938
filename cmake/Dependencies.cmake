find_package(PkgConfig REQUIRED)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)
find_package(Threads REQUIRED)

pkg_check_modules(KGE_SDL REQUIRED IMPORTED_TARGET sdl SDL_image SDL_mixer)
pkg_check_modules(KGE_GLEW REQUIRED IMPORTED_TARGET glew)
pkg_check_modules(KGE_GLU REQUIRED IMPORTED_TARGET glu)
pkg_check_modules(KGE_TINYXML REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(KGE_MEDIA REQUIRED IMPORTED_TARGET ogg vorbis vorbisfile theoradec)

# utfcpp is header only.
find_path(KGE_UTFCPP_INCLUDE utf8.h PATH_SUFFIXES utf8cpp REQUIRED)
