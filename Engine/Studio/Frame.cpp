/*
 * Copies the index and tween flag shared by all kinds of key frame.
 */
#include "Studio/Frame.h"

namespace cocostudio {
namespace timeline {

void Frame::copyFrameProperties(const Frame* model)
{
    // _timeline is left alone, since the model's track does not hold the copy.
    _frameIndex = model->_frameIndex;
    _tween = model->_tween;
}

} // namespace timeline
} // namespace cocostudio
