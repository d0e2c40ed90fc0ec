// SPDX-License-Identifier: GPL-3.0-or-later
// What the form fuzzers share: a read may end only in an EFormError whose
// message starts with its place; anything else stops the run with a report.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "vcl/stored/formstream.h"

[[noreturn]] inline void FuzzFault(const char* reader, std::size_t size, const std::string& what) {
  std::fprintf(stderr, "%s fault on %zu bytes: %s\n", reader, size, what.c_str());
  std::abort();
}

// Runs read(); an EFormError is handed to placeOf, which answers the prefix
// its message must start with (or calls FuzzFault for a place outside the input).
template <class TRead, class TPlaceOf>
void ExpectOnlyPositionedErrors(const char* reader, std::size_t size, TRead read,
                                TPlaceOf placeOf) {
  try {
    read();
  } catch (const EFormError& error) {
    const std::string prefix = placeOf(error);
    const std::string message = error.Message();
    if (message.compare(0, prefix.size(), prefix) != 0 || message.size() == prefix.size())
      FuzzFault(reader, size, "message not positioned: " + message);
  } catch (const std::exception& error) {
    FuzzFault(reader, size, std::string("raised something other than EFormError: ") + error.what());
  } catch (...) {
    FuzzFault(reader, size, "raised something that is no exception");
  }
}
