#pragma once

// Every event class of the program.

#include "Events/DialogueEvents.h"
#include "Events/EncounterEvents.h"
#include "Events/FloatingTextEvents.h"
#include "Events/GUIEvents.h"
#include "Events/GameEvents.h"
