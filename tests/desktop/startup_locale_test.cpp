// The translations the program loads at start-up for the user's locale, as
// the environment gives it (LC_ALL, then LC_MESSAGES, then LANG).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "drill/rndmstrs.h"
#include "rtl/resstr.h"

namespace {

std::string UsersLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable); value != nullptr && *value != '\0')
      return std::string(value).substr(0, 2);
  return {};
}

TEST(StartupLocale, TheUsersLanguageOrEnglish) {
  const std::string language = UsersLanguage();
  const char* expected = language == "de"   ? "Bitte versuche es noch einmal."
                         : language == "fr" ? "Essaie encore une fois."
                         : language == "es" ? "Inténtalo de nuevo."
                                            : "Please try again.";
  EXPECT_EQ(LoadResString(STryAgain), expected) << "language " << language;
}

}  // namespace
