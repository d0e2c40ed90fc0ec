// SPDX-License-Identifier: GPL-3.0-or-later
// The one reader of the process's environment the layer's units share.
#pragma once

#include <cstdlib>
#include <string>

// The variable's value; "" when it is unset, as when it is set empty.
inline std::string EnvironmentVariable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}
