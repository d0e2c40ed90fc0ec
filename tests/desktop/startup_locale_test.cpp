// SPDX-License-Identifier: GPL-3.0-or-later
// The translations the program loads at start-up for the user's locale, as
// the environment gives it (LC_ALL, then LC_MESSAGES, then LANG).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "catalogue.h"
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
  const QString english = QStringLiteral("Please try again.");
  QString expected = english;
  for (const char* carried : {"de", "fr", "es", "it", "nl", "pt", "pl"})
    if (language == carried) expected = Catalogue(carried)("RndmStrs", english);
  EXPECT_EQ(QString::fromStdString(LoadResString(STryAgain)).toStdString(), expected.toStdString())
      << "language " << language;
}

}  // namespace
