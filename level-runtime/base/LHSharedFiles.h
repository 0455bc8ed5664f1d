#pragma once

#include "base/LHDictionary.h"

#include <string_view>

/// The property lists that many levels share: sprite sheets and asset files. Engine thread only.
namespace LHSharedFiles {

/// The file's dictionary, parsed once for the life of the process. A missing or malformed file
/// gives a log line and a dictionary that does not exist, and is tried again the next time.
LHDictionary read(std::string_view fileName);

} // namespace LHSharedFiles
