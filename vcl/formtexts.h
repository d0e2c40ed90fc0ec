// SPDX-License-Identifier: GPL-3.0-or-later
// The stored texts of a form that a translation replaces: the form's caption
// and the items of its combo boxes, looked up under the form's class name.
// A form's other stored texts are symbols, numbers and names, kept as stored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vcl/formreader.h"

// The translation installed for a stored text of the form class formClass.
std::string TranslateFormText(std::string_view formClass, const std::string& text);

// Every text of a description that TranslateFormText is asked for, in the
// order of the description.
std::vector<std::string> TranslatedFormTexts(const TFormObject& root);

// A C++ source marking those texts for lupdate, one QT_TRANSLATE_NOOP each
// under the form's class name, so the catalogues can be made from the sources.
std::string FormTextsSource(const TFormObject& root, std::string_view fileName);
