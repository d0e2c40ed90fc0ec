// Resource strings: texts a translation may replace, looked up each time
// they are used so that a translation installed later takes effect.
#pragma once

#include <string>

struct TResourceString {
  const char* Context;  // the unit that owns the text
  const char* Name;
  const char* Text;  // the text in the program's own language
};

// The translation in force; without one, the text itself.
std::string LoadResString(const TResourceString& resource);

// Installs (or with nullptr removes) the lookup that LoadResString consults.
// It returns the translated text, or an empty string for "no translation".
using TResStringTranslator = std::string (*)(const TResourceString& resource);
void SetResStringTranslator(TResStringTranslator translator);

// The run-time library's own texts.
inline constexpr TResourceString SInvalidInteger{"SysConst", "SInvalidInteger",
                                                 "'%s' is not a valid integer value"};
