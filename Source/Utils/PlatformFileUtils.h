#pragma once

// Listing of a folder's files by extension. The Linux form is in Utils; the Windows build
// has its own form of the same function.

#include <string>
#include <vector>

namespace PlatformFileUtils
{
// Appends the names (not paths) of the folder's regular files and symbolic links whose
// extension equals `extension` (with its "."), then sorts the whole list byte-wise.
// A folder that cannot be opened appends nothing.
void FindAllFiles(std::vector<std::string>& names, const std::string& folder, const std::string& extension);
} // namespace PlatformFileUtils
