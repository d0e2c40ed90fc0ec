// The translatable texts in each language the program carries: what
// LoadResString gives and what the pupil reads after a wrong answer.
#include <string>

#include "drill/rndmstrs.h"
#include "gwmain_fixture.h"
#include "rtl/resstr.h"

namespace {

struct Language {
  const char* locale;
  const char* tryAgain;
  const char* unknownMode;
};

// A language the program does not carry keeps the English texts.
const Language kLanguages[] = {
    {"de_DE", "Bitte versuche es noch einmal.",
     "Wenn du diese Nachricht siehst (während das Programm läuft), ruf deinen Abgeordneten an!"},
    {"fr_FR", "Essaie encore une fois.",
     "Si tu vois ce message (pendant que le programme tourne), appelle ton député\u00a0!"},
    {"es_ES", "Inténtalo de nuevo.",
     "Si ves este mensaje (mientras el programa funciona), ¡llama a tu congresista!"},
    {"de_AT", "Bitte versuche es noch einmal.",
     "Wenn du diese Nachricht siehst (während das Programm läuft), ruf deinen Abgeordneten an!"},
    {"pt_BR", "Please try again.",
     "If you C this message (at run time, that is), call your congressman!"},
    {"C", "Please try again.",
     "If you C this message (at run time, that is), call your congressman!"},
};

void PrintTo(const Language& language, std::ostream* out) { *out << language.locale; }

class TranslationTest : public MainFormTest, public testing::WithParamInterface<Language> {
 protected:
  void TearDown() override {
    Application->LoadTranslations("en_US");
    MainFormTest::TearDown();
  }
};

TEST_P(TranslationTest, ResourceStringsAndTheWrongAnswerBox) {
  const Language& language = GetParam();
  Application->LoadTranslations(language.locale);
  EXPECT_EQ(LoadResString(STryAgain), language.tryAgain);
  EXPECT_EQ(LoadResString(SUnknownMode), language.unknownMode);

  ModalBoxes boxes;
  click(box(3, 4));
  type("13");
  key(Qt::Key_Tab);
  // The conversion error goes through the same lookup and stays English.
  type("x");  // replaces the wrong answer, which is selected again
  key(Qt::Key_Tab);
  ASSERT_EQ(boxes.seen().size(), 2U);
  EXPECT_EQ(boxes.seen()[0].caption, "Information");
  EXPECT_EQ(boxes.seen()[0].text, QString::fromUtf8(language.tryAgain));
  EXPECT_EQ(boxes.seen()[1].text, "'x' is not a valid integer value.");
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationTest, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<Language>& info) {
                           return std::string(info.param.locale);
                         });

// The stored texts and praise are not translated, whatever the language.
TEST_F(MainFormTest, CaptionsAndPraiseStayAsStoredInAnyLanguage) {
  Application->LoadTranslations("de_DE");
  ModalBoxes boxes;
  click(box(3, 4));
  type("12");
  key(Qt::Key_Tab);
  ASSERT_EQ(boxes.seen().size(), 1U);
  const std::string praise = boxes.seen()[0].text.toStdString();
  EXPECT_NE(std::find(PraiseStrings.begin(), PraiseStrings.end(), praise), PraiseStrings.end())
      << praise;
  EXPECT_EQ(form().Caption(), kStoredCaption);
  EXPECT_EQ(form().cbxMode->Items(),
            (std::vector<std::string>{"Multiplication", "Addition", "Subtraction"}));
  Application->LoadTranslations("en_US");
}

}  // namespace
