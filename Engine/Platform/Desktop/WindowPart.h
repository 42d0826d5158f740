#pragma once

struct GLFWwindow;

namespace cocos2d {

// Copies a part of a window's back buffer to what the window shows (x, y, width, height in pixels
// from the lower left); the back buffer keeps its picture.
using WindowPartCopy = void (*)(GLFWwindow* window, int x, int y, int width, int height);

// The copy for the window whose context is current, null where its GL has none (it needs Mesa's
// GLX_MESA_copy_sub_buffer; Windows has none).
WindowPartCopy findWindowPartCopy(GLFWwindow* window);

// Maps a hidden window without waiting for the display server to say that it is shown: the
// picture swapped in next reaches the server right behind the request, so the window never stands
// there empty (GLFW's own showing waits for the server's answer in between, a tenth of a second
// at most, during which an X window shows black).
void showWindowAtOnce(GLFWwindow* window);

// Takes back the watch for the pointer's leaving the window that GLFW sets up on Windows for its
// enter and leave callbacks, which the game does not use: Wine keeps that watch with a timer
// that wakes the idle program several times a second while the pointer is over the window, each
// time with a dozen calls to its server. Nothing elsewhere.
void dropPointerLeaveWatch(GLFWwindow* window);

} // namespace cocos2d
