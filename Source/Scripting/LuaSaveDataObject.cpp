#include "Scripting/LuaSaveDataObject.h"
