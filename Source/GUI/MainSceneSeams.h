#pragma once

#include "Game/Player/Player.h"

// Puts the scene's operations into the entries of the player's table that reach the interface
// (right panel, skills screen, text bubble, stats display, quest popup, background, exploration
// buttons) and installs the table. The other entries are kept as given, so that a caller that
// fills the story's and the fight's entries passes its table through here.
void InstallMainSceneSeams(CPlayer::SSeams seams = {});
