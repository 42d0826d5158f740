#pragma once

#include "Base/AffineTransform.h"
#include "Base/Color3B.h"
#include "Base/Macros.h"
#include "Base/Rect.h"

namespace cocos2d {

class GLProgramState;
class Renderer;
class Texture2D;

namespace ui {

// Rectangles of one colour: a panel's background colour, and the faces that the check box and
// the slider draw of their own. The colour is the picture (a one-pixel texture per colour, made
// on first use and kept), so a grey-scale program on the node greys the face as it would a picture.
Texture2D* plainColorTexture(const Color3B& color);

// Fills rect (node space) with face, tinted by tint and drawn at opacity, with the node's program
// state (null: the default program). Nothing happens unless the renderer draws.
void drawPlainRect(Renderer* renderer, const AffineTransform& transform, const Rect& rect, const Color3B& face,
                   const Color3B& tint, GLubyte opacity, GLProgramState* programState);

} // namespace ui
} // namespace cocos2d
