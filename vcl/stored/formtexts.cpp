// SPDX-License-Identifier: GPL-3.0-or-later
// Looks up the translation of a form's stored texts for the form builder.
#include "vcl/stored/formtexts.h"

#include "rtl/resstr.h"

std::string TranslateFormText(std::string_view formClass, const std::string& text) {
  const std::string context(formClass);
  return LoadResString(context.c_str(), text);
}

bool IsTranslatedLabelCaption(std::string_view caption) {
  return caption.size() > 1 && caption.find('@') == std::string_view::npos;
}
