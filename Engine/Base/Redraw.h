#pragma once

namespace cocos2d {

// Whether the picture may differ from the last drawn frame. Everything that can change what is
// drawn marks it: a node's geometry, colour, visibility, children or program, a sprite's texture,
// a text, living particles, a render target, a texture or uniform, a new scene, and input. While
// nothing is marked the director does not draw at all, so a still screen costs only the
// scheduler's step; when something is, it draws only if the picture really changed (see
// PictureFingerprint). What the window lost (exposed, resized) or what needs a drawn frame (a
// read-back) forces the next frame to be drawn.
class Redraw
{
public:
    static void mark() { s_marked = true; }
    static void force() { s_marked = true; s_forced = true; }
    static bool isMarked() { return s_marked; }
    static bool isForced() { return s_forced; }
    static void clear() { s_marked = false; s_forced = false; }

    // Sets a drawn value, marking only a real change (animations and layouts set the same values
    // again every frame).
    template <typename T>
    static void set(T& member, const T& value)
    {
        if (!(member == value))
        {
            member = value;
            s_marked = true;
        }
    }

private:
    // The first frame is always drawn.
    static inline bool s_marked = true;
    static inline bool s_forced = true;
};

} // namespace cocos2d
