// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time side of the stored form: checks a parsed description as loading
// it would (every class, property, value and name) and writes the binary
// stream the program carries (see formstream.h). Not part of the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/stored/formreader.h"

// What a form class publishes to its description, as the build knows it.
struct TPublishedNames {
  struct TField {
    std::string Name;
    std::string ClassName;
  };
  std::string ClassName;
  std::vector<TField> Fields;
  std::optional<std::vector<std::string>> Handlers;  // none: not checked
};

// The stream of a description; raises EFormError, positioned in the text, for
// any fault that would stop it loading. With published, the form's class
// name, fields and handlers are checked against it too; without, loading
// checks them.
std::string CompileFormDescription(const TFormObject& root, std::string_view fileName,
                                   const TPublishedNames* published = nullptr);

// The names a description publishes by itself: its class and one field of
// each control's class (handlers are the form class's own).
TPublishedNames DescribedNames(const TFormObject& root);

// The handlers a description binds events to, each once (the first spelling
// of a name, under the language's rule), in the order they first appear.
std::vector<std::string> BoundHandlers(const TFormObject& root);
