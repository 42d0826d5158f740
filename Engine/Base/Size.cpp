#include "Base/Size.h"

#include <cfloat>
#include <cmath>

namespace cocos2d {

const Size Size::ZERO(0.0f, 0.0f);

bool Size::equals(const Size& other) const
{
    // Sizes come from float arithmetic; a rounding step must not make two screens differ.
    return std::fabs(width - other.width) <= FLT_EPSILON && std::fabs(height - other.height) <= FLT_EPSILON;
}

} // namespace cocos2d
