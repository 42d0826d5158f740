#include <gtest/gtest.h>

#include "Support/BootedGame.h"

namespace {

// The booted game's writable folder goes when this folder's program ends.
const ::testing::Environment* const FolderCleanup = ::testing::AddGlobalTestEnvironment(new CBootedGameCleanup());

} // namespace
