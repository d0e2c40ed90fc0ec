// SPDX-License-Identifier: GPL-3.0-or-later
// The stored texts of a form that a translation replaces: the form's caption,
// the captions of its labels that are words, and the items of its combo boxes,
// looked up under the form's class name. A form's other stored texts are
// symbols, numbers, addresses and names, kept as stored.
// (vcl/stored/tools/form_texts hands the same texts to lupdate at build time.)
#pragma once

#include <string>
#include <string_view>

// Whether a label's stored caption is words a translation replaces: not a
// symbol (one character, as the mode's operator) nor an address (an '@').
bool IsTranslatedLabelCaption(std::string_view caption);

// The translation installed for a stored text of the form class formClass.
std::string TranslateFormText(std::string_view formClass, const std::string& text);
