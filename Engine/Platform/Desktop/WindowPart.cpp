#include "Platform/Desktop/WindowPart.h"

// GLEW before the window library, which would bring in the system's GL header otherwise.
#include "Renderer/GLHeaders.h"

#include <GLFW/glfw3.h>

#if defined(__linux__)
#include <dlfcn.h>

// GLFW's X11 and GLX handles, declared here rather than through its native header, which needs
// every X11 extension's headers.
struct _XDisplay;
extern "C" _XDisplay* glfwGetX11Display(void);
extern "C" unsigned long glfwGetGLXWindow(GLFWwindow* window);
extern "C" unsigned long glfwGetX11Window(GLFWwindow* window);
#elif defined(_WIN32)
#include <windows.h>

extern "C" HWND glfwGetWin32Window(GLFWwindow* window);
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

void showWindowAtOnce(GLFWwindow* window)
{
    // Xlib is there as GLFW's own library; taken from it rather than linked a second time.
    using MapWindow = int (*)(_XDisplay* display, unsigned long window);
    static const auto mapWindow = reinterpret_cast<MapWindow>(dlsym(RTLD_DEFAULT, "XMapWindow"));
    _XDisplay* display = glfwGetX11Display();
    const unsigned long handle = glfwGetX11Window(window);
    if (mapWindow != nullptr && display != nullptr && handle != 0)
        mapWindow(display, handle);
    else
        glfwShowWindow(window);
}

void dropPointerLeaveWatch(GLFWwindow*) {}
#else
WindowPartCopy findWindowPartCopy(GLFWwindow*)
{
    return nullptr;
}

void showWindowAtOnce(GLFWwindow* window)
{
    glfwShowWindow(window);
}

#if defined(_WIN32)
namespace {

WNDPROC s_glfwWindowProc = nullptr;

LRESULT CALLBACK withoutLeaveWatch(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CallWindowProcW(s_glfwWindowProc, handle, message, wParam, lParam);
    // GLFW asks for the watch on a move when it has none; it then takes itself to have one.
    if (message == WM_MOUSEMOVE)
    {
        TRACKMOUSEEVENT cancel = {sizeof(TRACKMOUSEEVENT), TME_CANCEL | TME_LEAVE, handle, 0};
        TrackMouseEvent(&cancel);
    }
    return result;
}

} // namespace

void dropPointerLeaveWatch(GLFWwindow* window)
{
    HWND handle = glfwGetWin32Window(window);
    const LONG_PTR ours = reinterpret_cast<LONG_PTR>(withoutLeaveWatch);
    // GLFW's procedure is one for all its windows.
    if (handle != nullptr && GetWindowLongPtrW(handle, GWLP_WNDPROC) != ours)
    {
        s_glfwWindowProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(handle, GWLP_WNDPROC, ours));
    }
}
#else
void dropPointerLeaveWatch(GLFWwindow*) {}
#endif
#endif

} // namespace cocos2d
