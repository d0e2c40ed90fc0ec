// SPDX-License-Identifier: GPL-3.0-or-later
// Resource strings: texts a translation may replace, looked up each time
// they are used so that a translation installed later takes effect.
#pragma once

#include <string>
#include <string_view>

// Marks a text for Qt's lupdate, which finds it by this name, and leaves it
// as it is. Spelt exactly like Qt's own so that either may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// A text the pupil reads or hears. Context and Text are what a catalogue
// looks it up by: declare Text with QT_TRANSLATE_NOOP(Context, ...).
struct TResourceString {
  const char* Context;  // the unit that owns the text
  const char* Name;
  const char* Text;  // the text in the program's own language
};

// The translation in force; without one, the text itself.
std::string LoadResString(const TResourceString& resource);

// The same for a text of a table, marked there as
// QT_TRANSLATE_NOOP(context, text).
std::string LoadResString(const char* context, std::string_view text);

// Installs (or with nullptr removes) the lookup that LoadResString consults.
// It returns the translated text, or an empty string for "no translation".
using TResStringTranslator = std::string (*)(const TResourceString& resource);
void SetResStringTranslator(TResStringTranslator translator);

// The run-time library's own texts.
inline constexpr TResourceString SInvalidInteger{
    "SysConst", "SInvalidInteger",
    QT_TRANSLATE_NOOP("SysConst", "'%s' is not a valid integer value")};
