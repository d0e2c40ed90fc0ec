// SPDX-License-Identifier: GPL-3.0-or-later
// LoadResString: built-in text, translation, empty translation, late install.
#include "rtl/resstr.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs LoadResString on two constants while SetResStringTranslator switches between no translator
// and French. That setting outlives the call that makes it, so the fixture clears it after each
// test.
constexpr TResourceString SGreeting{"Tests", "SGreeting", "Hello"};
constexpr TResourceString SFarewell{"Tests", "SFarewell", "Goodbye"};

// Translates the greeting only; "" for everything else means "keep the text".
std::string French(const TResourceString& resource) {
  // Compared as a string_view, so by content and not by address.
  return std::string_view(resource.Name) == "SGreeting" ? "Bonjour" : "";
}

class LoadResStringTest : public ::testing::Test {
 protected:
  void TearDown() override { SetResStringTranslator(nullptr); }
};

TEST_F(LoadResStringTest, GivesTheTextWithoutATranslator) {
  SetResStringTranslator(nullptr);
  EXPECT_EQ(LoadResString(SGreeting), "Hello");
}

TEST_F(LoadResStringTest, GivesTheTranslationOrTheTextWhenItIsEmpty) {
  SetResStringTranslator(French);
  EXPECT_EQ(LoadResString(SGreeting), "Bonjour");
  EXPECT_EQ(LoadResString(SFarewell), "Goodbye");
}

// Text, translation, text again: an answer kept from the first call would fail the second check,
// and a kept translation the third.
TEST_F(LoadResStringTest, LooksUpAtEachCall) {
  SetResStringTranslator(nullptr);
  EXPECT_EQ(LoadResString(SGreeting), "Hello");
  SetResStringTranslator(French);
  EXPECT_EQ(LoadResString(SGreeting), "Bonjour");
  SetResStringTranslator(nullptr);
  EXPECT_EQ(LoadResString(SGreeting), "Hello");
}

}  // namespace
