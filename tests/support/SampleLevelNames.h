#pragma once
// The sample levels of a folder by name, for tests that take each in turn.

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace vex::testing {

// The stems of the .lvl files in `folder`, sorted. An empty or missing folder
// gives one name that no level has, so the test that loads it fails and
// names the folder instead of passing with no cases.
inline std::vector<std::string> sampleLevelNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".lvl") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  if (names.empty()) names.push_back("no-sample-levels-found");
  return names;
}

}  // namespace vex::testing
