# The desktop window and drawing libraries of the engine layer: GLFW for the window and input,
# GLEW and OpenGL for drawing, libpng for images and screenshots.

find_package(PkgConfig REQUIRED)
pkg_check_modules(GLFW3 REQUIRED IMPORTED_TARGET glfw3)
pkg_check_modules(GLEW REQUIRED IMPORTED_TARGET glew)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED)

target_link_libraries(engine PUBLIC PkgConfig::GLFW3 PkgConfig::GLEW PkgConfig::PNG OpenGL::GL)
