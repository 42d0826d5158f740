#include "Game/ScriptedEvent.h"
