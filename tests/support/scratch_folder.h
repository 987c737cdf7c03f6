#pragma once
// Files for tests that write to disk: an empty folder of the running test's own, and a
// file's whole text read back.
#include <filesystem>
#include <string>

namespace velmora {

// <temp>/<prefix>_<pid>_<test name>, emptied and made anew.
std::filesystem::path freshTestFolder(const std::string& prefix);

// The file's whole text; empty when it cannot be read.
std::string contentsOf(const std::filesystem::path& path);

} // namespace velmora
