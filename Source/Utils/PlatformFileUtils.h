#pragma once

// Listing of a folder's files by extension, the same on both systems (names are UTF-8).

#include <string>
#include <vector>

namespace PlatformFileUtils
{
// Appends the names (not paths) of the folder's files (a link counts as what it points to) whose
// extension equals `extension` (with its "."; in any letter case on Windows), then sorts the whole
// list byte-wise.
// A folder that cannot be opened appends nothing.
void FindAllFiles(std::vector<std::string>& names, const std::string& folder, const std::string& extension);
} // namespace PlatformFileUtils
