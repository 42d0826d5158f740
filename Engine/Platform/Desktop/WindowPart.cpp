#include "Platform/Desktop/WindowPart.h"

// GLEW before the window library, which would bring in the system's GL header otherwise.
#include "Renderer/GLHeaders.h"

#include <GLFW/glfw3.h>

#if defined(__linux__)
// GLFW's X11 and GLX handles, declared here rather than through its native header, which needs
// every X11 extension's headers.
struct _XDisplay;
extern "C" _XDisplay* glfwGetX11Display(void);
extern "C" unsigned long glfwGetGLXWindow(GLFWwindow* window);
#endif

namespace cocos2d {

#if defined(__linux__)
namespace {

// glXCopySubBufferMESA; a GLX drawable is an X11 id.
using CopySubBuffer = void (*)(_XDisplay* display, unsigned long drawable, int x, int y, int width, int height);
CopySubBuffer s_copySubBuffer = nullptr;

void copyPart(GLFWwindow* window, int x, int y, int width, int height)
{
    s_copySubBuffer(glfwGetX11Display(), glfwGetGLXWindow(window), x, y, width, height);
}

} // namespace

WindowPartCopy findWindowPartCopy(GLFWwindow* window)
{
    // GLX hands out an address for any name, so the extension list decides.
    if (window == nullptr || glfwGetGLXWindow(window) == 0 ||
        glfwExtensionSupported("GLX_MESA_copy_sub_buffer") != GLFW_TRUE)
    {
        return nullptr;
    }
    s_copySubBuffer = reinterpret_cast<CopySubBuffer>(glfwGetProcAddress("glXCopySubBufferMESA"));
    return s_copySubBuffer != nullptr ? copyPart : nullptr;
}
#else
WindowPartCopy findWindowPartCopy(GLFWwindow*)
{
    return nullptr;
}
#endif

} // namespace cocos2d
