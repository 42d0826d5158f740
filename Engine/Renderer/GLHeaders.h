#pragma once

// The one place the GL headers come from: GLEW must be seen before any other
// GL header.
#include <GL/glew.h>
