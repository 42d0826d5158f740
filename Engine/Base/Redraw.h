#pragma once

namespace cocos2d {

// Whether the picture may differ from the last drawn frame. Everything that can change what is
// drawn marks it: a node's geometry, colour, visibility, children or program, a sprite's texture,
// a text, living particles, a render target, a texture or uniform, a new scene, and input. While
// nothing is marked the director does not draw at all, so a still screen costs only the
// scheduler's step; when something is, it draws only if the picture really changed (see
// PictureFingerprint). What the window lost (exposed, resized) or what needs a drawn frame (a
// read-back) forces the next frame to be drawn.
//
// Marks made by ambient motion (an idle loop of a timeline, particles that flow for ever) count
// apart: such a change may wait until it shows enough to be seen, and its pictures together take
// no more than a small share of a core (see the director), so a mist drifting a fraction of a
// pixel per frame, or a glow that pulses, is drawn at the rate its motion needs and its cost allows.
class Redraw
{
public:
    static void mark()
    {
        ++s_marks;
        if (s_ambientDepth > 0)
            s_ambientMarked = true;
        else
            s_marked = true;
    }
    static void force() { s_marked = true; s_forced = true; }
    static bool isMarked() { return s_marked; }
    static bool isAmbientMarked() { return s_ambientMarked; }
    static bool isForced() { return s_forced; }
    // Counts every mark ever made, so that a piece of code can tell whether what it just did changed
    // anything drawn (an idle loop that changes nothing is no motion).
    static unsigned int markCount() { return s_marks; }
    static void clear() { s_marked = false; s_forced = false; s_ambientMarked = false; }

    // The flags as they stand, to be put back when what marked them turned out to change nothing
    // anyone can see (an idle loop under a hidden node).
    struct State
    {
        bool marked;
        bool forced;
        bool ambientMarked;
    };
    static State save() { return {s_marked, s_forced, s_ambientMarked}; }
    static void restore(const State& state)
    {
        s_marked = state.marked;
        s_forced = state.forced;
        s_ambientMarked = state.ambientMarked;
    }

    // While one lives (and `ambient` is true), the marks made are ambient ones.
    class Ambient
    {
    public:
        explicit Ambient(bool ambient) : _ambient(ambient) { s_ambientDepth += ambient ? 1 : 0; }
        ~Ambient() { s_ambientDepth -= _ambient ? 1 : 0; }
        Ambient(const Ambient&) = delete;
        Ambient& operator=(const Ambient&) = delete;

    private:
        bool _ambient;
    };

    // Sets a drawn value, marking only a real change (animations and layouts set the same values
    // again every frame).
    template <typename T>
    static void set(T& member, const T& value)
    {
        if (!(member == value))
        {
            member = value;
            mark();
        }
    }

private:
    // The first frame is always drawn.
    static inline bool s_marked = true;
    static inline bool s_forced = true;
    static inline bool s_ambientMarked = false;
    static inline int s_ambientDepth = 0;
    static inline unsigned int s_marks = 0;
};

} // namespace cocos2d
