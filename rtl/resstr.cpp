// SPDX-License-Identifier: GPL-3.0-or-later
// Resource string lookup: the installed translation, or the built-in text.
#include "rtl/resstr.h"

#include <atomic>

namespace {

std::atomic<TResStringTranslator> gTranslator{nullptr};

}  // namespace

std::string LoadResString(const TResourceString& resource) {
  // Read at every call, so a translation installed later takes effect.
  if (const TResStringTranslator translator = gTranslator.load(); translator != nullptr) {
    std::string translated = translator(resource);
    if (!translated.empty()) return translated;
  }
  return resource.Text;
}

std::string LoadResString(const char* context, std::string_view text) {
  const std::string source(text);  // the lookup wants it NUL-terminated
  return LoadResString(TResourceString{context, "", source.c_str()});
}

void SetResStringTranslator(TResStringTranslator translator) { gTranslator.store(translator); }
