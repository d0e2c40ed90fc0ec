// SPDX-License-Identifier: GPL-3.0-or-later
// The translations the program loads at start-up for the languages the
// environment asks for; each run names the catalogue it expects in
// EXPECTED_CATALOGUE ("en" for the program's own texts).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "catalogue.h"
#include "drill/rndmstrs.h"
#include "rtl/resstr.h"

namespace {

TEST(StartupLocale, TheFirstLanguageCarriedOrEnglish) {
  const char* expected = std::getenv("EXPECTED_CATALOGUE");
  ASSERT_NE(expected, nullptr) << "run by CTest, which sets EXPECTED_CATALOGUE";
  const QString english = QStringLiteral("Please try again.");
  const QString wanted = std::string(expected) == "en"
                             ? english
                             : Catalogue(QString::fromUtf8(expected))("RndmStrs", english);
  EXPECT_EQ(QString::fromStdString(LoadResString(STryAgain)).toStdString(), wanted.toStdString());
}

}  // namespace
