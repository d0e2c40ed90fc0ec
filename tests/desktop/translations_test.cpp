// SPDX-License-Identifier: GPL-3.0-or-later
// The window in each language the program carries, started in that locale:
// every text the pupil reads or hears is the catalogue's translation, and
// without a catalogue for the locale every text is the English one.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "drawn_text.h"
#include "drill/drillmodes.h"
#include "drill/rndmstrs.h"
#include "gwmain_fixture.h"
#include "rtl/resstr.h"

// Texts in failure messages.
static std::ostream& operator<<(std::ostream& out, const QString& text) {
  return out << text.toStdString();
}

namespace {

// The texts as the program's own language has them.
const QString kStoredFormCaption =
    QString::fromUtf8(kStoredCaption.data(), static_cast<qsizetype>(kStoredCaption.size()));
const QString kAdditionCaption = QStringLiteral("Wizzy's Numberthon - In ADDITION Mode");
const QString kTryAgain = QStringLiteral("Please try again.");
const QString kUnknownMode =
    QStringLiteral("If you C this message (at run time, that is), call your congressman!");
const QString kInvalidInteger = QStringLiteral("'%s' is not a valid integer value");
const QString kTimes = QStringLiteral("%s times %s");
const QString kCreditLine = QStringLiteral("Gridwise team");

// The names that stay names in every language (Batman is written in the
// language's script: wording_test.cpp).
const QStringList kNames{"Gridwise",
                         "Wizzo",
                         "Wizzbean",
                         "Wizzy",
                         "Wizzlands",
                         "Numberthon",
                         "Brainsworth",
                         "Marrowvale/Tansyford",
                         "Zarly Vox Quibbledon Thistlequay Brimble",
                         "Pottleby"};

QString NameOf(QObject* object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

// A spoken box name: the pattern's two %s are the column and the row.
QString Spoken(QString pattern, const QString& column, int row) {
  pattern.replace(pattern.indexOf("%s"), 2, column);
  pattern.replace(pattern.indexOf("%s"), 2, QString::number(row));
  return pattern;
}
QString Spoken(const QString& pattern, int column, int row) {
  return Spoken(pattern, QString::number(column), row);
}

QSet<QString> EnglishPraise() {
  QSet<QString> praise;
  for (const std::string_view text : PraiseStrings)
    praise.insert(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  return praise;
}

struct Language {
  std::string locale;
  std::string catalogue;    // the catalogue it reads
  std::string qtCatalogue;  // where Qt keeps that language's texts
};
void PrintTo(const Language& language, std::ostream* out) { *out << language.locale; }

// The languages the program carries, as po/LINGUAS lists them.
QStringList CarriedLanguages() {
  return QStringLiteral(GRIDWISE_LANGUAGES).split(u' ', Qt::SkipEmptyParts);
}

// Qt keeps a language's texts in qtbase_<language>, a few languages
// (European Portuguese) only in the older qt_<language>; the catalogue's own
// language ("pt_PT") is looked for before its file's name ("pt").
std::string QtCatalogueOf(const Catalogue& catalogue, const QString& code) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const QString& language : {catalogue.language(), code})
    for (const char* prefix : {"qtbase", "qt"}) {
      const QString name = QStringLiteral("%1_%2").arg(QLatin1String(prefix), language);
      if (QFile::exists(QStringLiteral("%1/%2.qm").arg(folder, name))) return name.toStdString();
    }
  return "qtbase_" + code.toStdString();  // none installed: the test that needs it skips
}

// A language carried read in a locale, by default the one its catalogue names.
Language LanguageOf(const QString& code, QString locale = {}) {
  const Catalogue catalogue(code);
  if (locale.isEmpty()) locale = catalogue.language();
  return {locale.toStdString(), code.toStdString(), QtCatalogueOf(catalogue, code)};
}

// Each language carried, in the locale its catalogue names ("de_DE"), and
// regional variants, which read their language's catalogue; plain
// Portuguese is Portugal's, as in gettext's catalogues. Hong Kong writes
// Chinese as Taiwan does; "no" is Norwegian Bokmål.
std::vector<Language> Languages() {
  std::vector<Language> languages;
  for (const QString& code : CarriedLanguages()) languages.push_back(LanguageOf(code));
  for (const auto& [code, locale] :
       {std::pair{"de", "de_AT"}, std::pair{"fr", "fr_CA"}, std::pair{"pt", "pt"},
        std::pair{"es", "es_MX"}, std::pair{"zh_TW", "zh_HK"}, std::pair{"zh_CN", "zh_SG"},
        std::pair{"nb", "no_NO"}, std::pair{"ar", "ar_EG"}})
    languages.push_back(LanguageOf(QString::fromUtf8(code), QString::fromUtf8(locale)));
  return languages;
}
std::string LocaleName(const testing::TestParamInfo<Language>& info) { return info.param.locale; }

// ---- the catalogues themselves ----------------------------------------------------

class CatalogueTest : public testing::TestWithParam<QString> {};

TEST_P(CatalogueTest, IsFinishedKeepsPlaceholdersNamesAndThirteenPraises) {
  const Catalogue catalogue(GetParam());
  const QRegularExpression placeholder(QStringLiteral("%s"));
  for (auto entry = catalogue.entries().begin(); entry != catalogue.entries().end(); ++entry) {
    const QString& context = entry.key().first;
    const QString& source = entry.key().second;
    const QString& translation = entry->translation;
    EXPECT_TRUE(entry->finished) << "unfinished in " << GetParam() << ": " << context << " \""
                                 << source << '"';
    EXPECT_EQ(translation.count(placeholder), source.count(placeholder))
        << context << " \"" << source << "\" -> \"" << translation << '"';
    for (const QString& name : kNames) {
      if (source.contains(name)) {
        EXPECT_TRUE(translation.contains(name))
            << "\"" << translation << "\" lost the name " << name;
      }
    }
  }
  QSet<QString> praise;
  for (const QString& english : EnglishPraise()) praise.insert(catalogue("RndmStrs", english));
  EXPECT_EQ(praise.size(), 13) << "the praise texts of " << GetParam() << " are not all distinct";
}

INSTANTIATE_TEST_SUITE_P(Languages, CatalogueTest, testing::ValuesIn(CarriedLanguages()),
                         [](const testing::TestParamInfo<QString>& info) {
                           return info.param.toStdString();
                         });

// ---- the window in each language ------------------------------------------------

class TranslatedWindowTest : public MainFormTest, public testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    Application->LoadTranslations(GetParam().locale);
    MainFormTest::SetUp();
  }
  void TearDown() override {
    MainFormTest::TearDown();
    Application->LoadTranslations("C");
  }
  const Catalogue tr{QString::fromStdString(GetParam().catalogue)};
  // The direction the language is written in, as the locale its catalogue
  // names has it.
  [[nodiscard]] Qt::LayoutDirection direction() const {
    return QLocale(tr.language()).textDirection();
  }
};

TEST_P(TranslatedWindowTest, EveryTextComesFromTheCatalogue) {
  EXPECT_EQ(QString::fromStdString(form().Caption()), tr("TfrmGridwise", kStoredFormCaption));
  QStringList items;
  for (const std::string& item : form().cbxMode->Items()) items << QString::fromStdString(item);
  QStringList expectedItems;
  for (const std::string_view item : ModeItems())
    expectedItems << tr("TfrmGridwise", ToQString(item));
  EXPECT_EQ(items, expectedItems);
  EXPECT_EQ(NameOf(form().cbxMode->Handle()), tr("TfrmGridwise", "Mode"));
  // A multiplication says its column as the language's list of the ten has it.
  const QStringList columns =
      tr("DrillModes", "0 1 2 3 4 5 6 7 8 9").split(u' ', Qt::SkipEmptyParts);
  ASSERT_EQ(columns.size(), 10) << "the column list of " << GetParam().catalogue;
  EXPECT_EQ(NameOf(box(3, 4)->Handle()), Spoken(tr("DrillModes", kTimes), columns[3], 4));
  // The credit line is words; the contact address and the symbol are kept.
  EXPECT_EQ(QString::fromStdString(form().Label1->Caption()), tr("TfrmGridwise", kCreditLine));
  EXPECT_EQ(form().Label2->Caption(), "help@example.org");
  EXPECT_EQ(form().lblModeSymbol->Caption(), "X");
  EXPECT_LE(form().Label1->Handle()->geometry().right(), form().Label2->Handle()->x())
      << "the credit line runs into the address";

  QStringList buttons;
  ModalBoxes boxes;
  boxes.onBox = [&](QWidget* shown) {
    if (auto* ok = shown->findChild<QPushButton*>(); ok != nullptr) buttons << ok->text();
  };
  click(box(3, 4));
  type("12");  // right
  key(Qt::Key_Tab);
  type("13");  // wrong, in the next box
  key(Qt::Key_Tab);
  type("abc");  // replaces the wrong answer, which is selected again
  key(Qt::Key_Tab);
  key(Qt::Key_Delete);  // the refused text, selected again, so the box is left empty
  click(form().cbxMode);
  key(Qt::Key_Backspace);  // no mode chosen
  ASSERT_EQ(boxes.seen().size(), 4U);

  QSet<QString> praise;
  for (const QString& english : EnglishPraise()) praise.insert(tr("RndmStrs", english));
  EXPECT_TRUE(praise.contains(boxes.seen()[0].text)) << boxes.seen()[0].text;
  EXPECT_EQ(boxes.seen()[1].text, tr("RndmStrs", kTryAgain));
  // The error report appends the language's full stop to a message ending in a letter.
  EXPECT_EQ(boxes.seen()[2].text,
            tr("SysConst", kInvalidInteger).replace("%s", "abc") + tr("Consts", "."));
  EXPECT_EQ(boxes.seen()[3].text, tr("RndmStrs", kUnknownMode));
  for (const std::size_t i : {0U, 1U, 3U})
    EXPECT_EQ(boxes.seen()[i].caption, tr("Consts", "Information")) << "box " << i;
  ASSERT_EQ(buttons.size(), 4);
  for (const QString& button : buttons) EXPECT_EQ(button, tr("Consts", "OK"));
}

// Right-to-left text in the error reads as it would alone, isolated exactly
// where the pupil's text took the place of the format's %s, whatever else of
// the sentence looks like a quote (French "n'est"), and shows whole.
TEST_P(TranslatedWindowTest, RightToLeftTextIsIsolatedWhereTheFormatQuotesIt) {
  const QString hebrew = QString(QChar(0x05D0)) + QChar(0x05D1);
  const QString message = tr("SysConst", kInvalidInteger).replace("%s", hebrew) + tr("Consts", ".");
  ModalBoxes boxes;
  QImage firstLine;
  QImage alone;
  boxes.onBox = [&](QWidget* shown) {
    auto* text = shown->findChild<QLabel*>(QStringLiteral("message"));
    ASSERT_NE(text, nullptr);
    firstLine = FirstLineOf(text);
    alone = DrawnAlone(message, text, firstLine, direction());
    EXPECT_TRUE(ShowsItsTextWhole(text));
  };
  click(box(2, 3));
  QGuiApplication::clipboard()->setText(hebrew);
  key(Qt::Key_V, Qt::ControlModifier);
  key(Qt::Key_Tab);
  ASSERT_EQ(boxes.seen().size(), 1U);
  EXPECT_EQ(boxes.seen()[0].text, message);
  EXPECT_TRUE(firstLine == alone) << "the first line is not drawn as " << message;
}

// Text of the other direction than the language's, typed first, keeps its
// own inside the message: isolated, it reads as it would alone, where
// without the isolation it would be ordered with the sentence around it.
TEST_P(TranslatedWindowTest, ThePupilsTextKeepsItsDirectionInsideTheMessage) {
  const QString hebrew = QString(QChar(0x05D0)) + QChar(0x05D1);
  const bool rightToLeft = direction() == Qt::RightToLeft;
  const QString typed = rightToLeft ? "ab " + hebrew : hebrew + " ab";
  const QChar isolate = rightToLeft ? QChar(0x2066) : QChar(0x2067);  // LRI, RLI
  const QString format = tr("SysConst", kInvalidInteger);
  const QString stop = tr("Consts", ".");
  const QString isolated = QString(format).replace("%s", isolate + typed + QChar(0x2069)) + stop;
  const QString plain = QString(format).replace("%s", typed) + stop;
  ModalBoxes boxes;
  boxes.onBox = [&](QWidget* shown) {
    auto* text = shown->findChild<QLabel*>(QStringLiteral("message"));
    ASSERT_NE(text, nullptr);
    const QImage firstLine = FirstLineOf(text);
    EXPECT_TRUE(firstLine == DrawnAlone(isolated, text, firstLine, direction()))
        << "the first line is not drawn as " << isolated;
    EXPECT_FALSE(firstLine == DrawnAlone(plain, text, firstLine, direction()))
        << "the case tells nothing: isolated or not, the line is the same";
  };
  click(box(2, 3));
  QGuiApplication::clipboard()->setText(typed);
  key(Qt::Key_V, Qt::ControlModifier);
  key(Qt::Key_Tab);
  ASSERT_EQ(boxes.seen().size(), 1U);
  EXPECT_EQ(boxes.seen()[0].text, plain);
}

// The window keeps the layout its description gives, left to right, in
// every language: the column numbers stand over their boxes. Every message
// box reads in the language's direction: the icon where reading starts, each
// line from that side, the button in the middle below.
TEST_P(TranslatedWindowTest, TheWindowIsLeftToRightAndEveryBoxReadsInTheLanguagesDirection) {
  EXPECT_TRUE(form().Handle()->isLeftToRight());
  for (int i = 0; i < form().ComponentCount(); ++i) {
    if (const auto* control = dynamic_cast<TControl*>(form().Components(i)); control != nullptr) {
      EXPECT_TRUE(control->Handle()->isLeftToRight()) << control->Name();
    }
  }
  auto* header = static_cast<QHeaderView*>(form().hdr->Handle());
  for (int column = 0; column < 10; ++column) {
    const QPoint overBox = box(column, 0)->Handle()->geometry().center();
    EXPECT_EQ(header->logicalIndexAt(header->mapFrom(form().Handle(), overBox).x()), column);
  }
  ModalBoxes boxes;
  int checked = 0;
  boxes.onBox = [&](QWidget* shown) {
    ++checked;
    EXPECT_EQ(shown->layoutDirection(), direction());
    auto* text = shown->findChild<QLabel*>(QStringLiteral("message"));
    ASSERT_NE(text, nullptr);
    const QImage firstLine = FirstLineOf(text);
    EXPECT_TRUE(firstLine == DrawnAlone(text->text(), text, firstLine, direction()))
        << "not drawn from the side reading starts: " << text->text();
    for (const QLabel* label : shown->findChildren<QLabel*>()) {
      if (label->pixmap().isNull()) continue;
      if (direction() == Qt::RightToLeft) {
        EXPECT_GT(label->x(), text->x()) << "the icon";
      } else {
        EXPECT_LT(label->x(), text->x()) << "the icon";
      }
    }
    const auto* ok = shown->findChild<QPushButton*>();
    ASSERT_NE(ok, nullptr);
    EXPECT_NEAR(ok->geometry().center().x(), shown->rect().center().x(), 1);
  };
  click(box(3, 4));
  type("13");  // wrong
  key(Qt::Key_Tab);
  type("abc");  // no number: the error report's box
  key(Qt::Key_Tab);
  EXPECT_EQ(checked, 2);
}

TEST_P(TranslatedWindowTest, AChosenModeShowsItsTranslatedCaptionAndNames) {
  click(form().cbxMode);
  key(Qt::Key_Down);
  EXPECT_EQ(form().Mode(), dmAddition);
  EXPECT_EQ(QString::fromStdString(form().Caption()), tr("DrillModes", kAdditionCaption));
  EXPECT_EQ(NameOf(box(7, 2)->Handle()), Spoken(tr("DrillModes", "%s plus %s"), 7, 2));
}

// The first letter of a translated item, in either case, chooses the first
// item that begins with it: its mode, unless that item is chosen already.
// Where two items share their first letter (Greek, Turkish, Hebrew,
// Indonesian) the letter chooses the first of them.
TEST_P(TranslatedWindowTest, TheModeBoxCompletesOnTheTranslatedItems) {
  const struct {
    QString item;
    bool upper;
  } choices[] = {
      {ToQString(ItemOf(dmAddition)), false},
      {ToQString(ItemOf(dmSubtraction)), true},
      {ToQString(ItemOf(dmMultiplication)), false},
  };
  const QString captions[] = {"Wizzbean's Numberthon - In MULTIPLICATION Mode", kAdditionCaption,
                              "Wizzlands' Numberthon - In SUBTRACTION Mode: Column - Row"};
  QStringList items;
  for (const std::string_view item : ModeItems()) items << tr("TfrmGridwise", ToQString(item));
  ModalBoxes boxes;
  TDrillMode chosen = dmMultiplication;
  QString caption = tr("TfrmGridwise", kStoredFormCaption);
  for (const auto& choice : choices) {
    const QString first = tr("TfrmGridwise", choice.item).left(1);
    const auto beginning = std::find_if(items.begin(), items.end(), [&](const QString& item) {
      return item.startsWith(first, Qt::CaseInsensitive);
    });
    ASSERT_NE(beginning, items.end());
    const auto expected = static_cast<TDrillMode>(beginning - items.begin());
    click(form().cbxMode);
    lineEditOf(form().cbxMode)->selectAll();
    type(choice.upper ? first.toUpper() : first.toLower());
    if (expected != chosen) caption = tr("DrillModes", captions[expected]);
    EXPECT_EQ(form().Mode(), expected) << "typed " << first;
    EXPECT_EQ(QString::fromStdString(form().Caption()), caption);
    if (expected == chosen) {
      EXPECT_EQ(focused(), form().cbxMode) << "typed " << first;
    } else {
      EXPECT_EQ(focused(), form().edt00) << "typed " << first;
    }
    chosen = expected;
  }
  EXPECT_TRUE(boxes.seen().empty());
}

// Hungarian says the multiplier with its suffix, as its classrooms do
// ("háromszor négy"), and the other facts with numbers.
class HungarianWindowTest : public TranslatedWindowTest {};

TEST_P(HungarianWindowTest, AFactIsSaidAsItsClassroomsSayIt) {
  const QStringList said{"nullaszor 4", "egyszer 4", "kétszer 4", "háromszor 4", "négyszer 4",
                         "ötször 4",    "hatszor 4", "hétszer 4", "nyolcszor 4", "kilencszer 4"};
  for (int column = 0; column < 10; ++column)
    EXPECT_EQ(NameOf(box(column, 4)->Handle()), said[column]) << "column " << column;
  click(form().cbxMode);
  key(Qt::Key_Down);
  EXPECT_EQ(NameOf(box(3, 4)->Handle()), "3 meg 4");
}

INSTANTIATE_TEST_SUITE_P(Hungarian, HungarianWindowTest, testing::Values(LanguageOf("hu")),
                         LocaleName);

// Case is ignored by Unicode's rules, so an accented capital completes its
// small letter; a letter without the accent is another letter.
class SpanishWindowTest : public TranslatedWindowTest {};

TEST_P(SpanishWindowTest, AnAccentedCapitalCompletesItsSmallLetter) {
  const QString item = tr("TfrmGridwise", ToQString(ItemOf(dmMultiplication)));
  ASSERT_TRUE(item.endsWith(QString::fromUtf8("ón"))) << item;
  ModalBoxes boxes;
  click(form().cbxMode);
  key(Qt::Key_End);
  key(Qt::Key_Left, Qt::ShiftModifier);
  key(Qt::Key_Left, Qt::ShiftModifier);  // "ón" selected
  type(QString::fromUtf8("Ó"));
  QLineEdit* edit = lineEditOf(form().cbxMode);
  EXPECT_EQ(edit->text(), item);
  EXPECT_EQ(edit->selectedText(), "n");
  EXPECT_EQ(focused(), form().cbxMode);  // the item was already chosen: no change
  EXPECT_TRUE(boxes.seen().empty());

  key(Qt::Key_Left, Qt::ShiftModifier);  // "ón" again
  type("o");
  ASSERT_EQ(boxes.seen().size(), 1U);
  EXPECT_EQ(boxes.seen()[0].text, tr("RndmStrs", kUnknownMode));
  EXPECT_EQ(form().Mode(), dmMultiplication);
}

INSTANTIATE_TEST_SUITE_P(Spanish, SpanishWindowTest,
                         testing::Values(LanguageOf("es", "es_ES"), LanguageOf("es", "es_MX")),
                         LocaleName);

// Qt's own texts, such as a box's right-click menu, come from Qt's catalogue
// for the same language when the desktop has it installed: every entry, as
// European and Brazilian Portuguese agree on some ("&Desfazer") and not on
// others ("Apagar", "Excluir").
TEST_P(TranslatedWindowTest, TheEditMenuSpeaksTheWindowsLanguage) {
  const QString qtCatalogues = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  QTranslator qt;
  if (!qt.load(QString::fromStdString(GetParam().qtCatalogue), qtCatalogues))
    GTEST_SKIP() << "no " << GetParam().qtCatalogue << " in " << qtCatalogues.toStdString();
  const std::unique_ptr<QMenu> menu(lineEdit(box(0, 0))->createStandardContextMenu());
  // The menu's entries as Qt lays them out, separators aside.
  const QStringList english{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};
  QStringList shown;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) shown << action->text().section('\t', 0, 0);
  ASSERT_EQ(shown.size(), english.size()) << shown.join(", ");
  for (qsizetype i = 0; i < english.size(); ++i) {
    EXPECT_EQ(shown[i], qt.translate("QLineEdit", english[i].toUtf8().constData())) << english[i];
    EXPECT_NE(shown[i], english[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindowTest, testing::ValuesIn(Languages()),
                         LocaleName);

// ---- no catalogue: the English texts exactly -------------------------------------

class EnglishWindowTest : public MainFormTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    Application->LoadTranslations(GetParam());
    MainFormTest::SetUp();
  }
  void TearDown() override {
    MainFormTest::TearDown();
    Application->LoadTranslations("C");
  }
};

TEST_P(EnglishWindowTest, EveryTextIsTheCataloguesSource) {
  // Every source text of a catalogue, looked up as the program looks it up.
  const Catalogue german("de");
  for (auto entry = german.entries().begin(); entry != german.entries().end(); ++entry) {
    const std::string context = entry.key().first.toStdString();
    EXPECT_EQ(
        QString::fromStdString(LoadResString(context.c_str(), entry.key().second.toStdString())),
        entry.key().second);
  }
  EXPECT_EQ(QString::fromStdString(form().Caption()), kStoredFormCaption);
  QStringList items;
  for (const std::string& item : form().cbxMode->Items()) items << QString::fromStdString(item);
  QStringList expectedItems;
  for (const std::string_view item : ModeItems()) expectedItems << ToQString(item);
  EXPECT_EQ(items, expectedItems);
  EXPECT_EQ(NameOf(box(3, 4)->Handle()), "3 times 4");
  EXPECT_EQ(NameOf(form().cbxMode->Handle()), "Mode");
  const std::unique_ptr<QMenu> menu(lineEdit(box(0, 0))->createStandardContextMenu());
  EXPECT_EQ(menu->actions().at(0)->text().section('\t', 0, 0), "&Undo");

  QStringList buttons;
  ModalBoxes boxes;
  boxes.onBox = [&](QWidget* shown) {
    if (auto* ok = shown->findChild<QPushButton*>(); ok != nullptr) buttons << ok->text();
  };
  click(box(3, 4));
  type("13");
  key(Qt::Key_Tab);
  type("abc");
  key(Qt::Key_Tab);
  key(Qt::Key_Delete);
  // The mode box's keystroke rules: a typed letter completes the item.
  click(form().cbxMode);
  lineEditOf(form().cbxMode)->selectAll();
  type("a");
  EXPECT_EQ(form().Mode(), dmAddition);
  EXPECT_EQ(QString::fromStdString(form().Caption()), kAdditionCaption);
  EXPECT_EQ(focused(), form().edt00);
  click(form().cbxMode);
  key(Qt::Key_Backspace);
  ASSERT_EQ(boxes.seen().size(), 3U);
  EXPECT_EQ(boxes.seen()[0].text, kTryAgain);
  EXPECT_EQ(boxes.seen()[0].caption, "Information");
  EXPECT_EQ(boxes.seen()[1].text, "'abc' is not a valid integer value.");
  EXPECT_EQ(boxes.seen()[2].text, kUnknownMode);
  EXPECT_EQ(buttons, QStringList({"OK", "OK", "OK"}));
}

// Under a Turkish locale's conventions with the English texts (LANGUAGE=en,
// say), case is still Unicode's, the same in every locale: I and i are one
// letter; the dotted capital İ and the dotless ı are letters of their own,
// which no item begins with.
class TurkishWindowTest : public EnglishWindowTest {
 protected:
  void SetUp() override {
    QLocale::setDefault(QLocale(QStringLiteral("tr_TR")));
    EnglishWindowTest::SetUp();
  }
  void TearDown() override {
    EnglishWindowTest::TearDown();
    QLocale::setDefault(QLocale::c());
  }
  // "Mult" kept, the rest of "Multiplication" selected, then a letter typed.
  void typeAfterMult(const QString& letter) {
    click(form().cbxMode);
    lineEditOf(form().cbxMode)->selectAll();
    type("m");  // back to the whole item, whatever was typed before
    click(form().cbxMode);
    key(Qt::Key_Home);
    for (int i = 0; i < 4; ++i) key(Qt::Key_Right);
    key(Qt::Key_End, Qt::ShiftModifier);
    // The key of a letter outside Latin-1, as a Turkish keyboard sends it.
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, letter,
                        Qt::NoModifier);
  }
};

TEST_P(TurkishWindowTest, CaseIsFoldedAsUnicodeDoesInEveryLocale) {
  ModalBoxes boxes;
  typeAfterMult("I");
  QLineEdit* edit = lineEditOf(form().cbxMode);
  EXPECT_EQ(edit->text(), ToQString(ItemOf(dmMultiplication)));
  EXPECT_EQ(edit->selectedText(), "plication");
  EXPECT_TRUE(boxes.seen().empty());
  for (const char* letter : {"\u0130", "\u0131"}) {  // İ, ı
    boxes.clear();
    typeAfterMult(QString::fromUtf8(letter));
    ASSERT_EQ(boxes.seen().size(), 1U) << letter;
    EXPECT_EQ(boxes.seen()[0].text, kUnknownMode);
    EXPECT_EQ(edit->text(), "Mult" + QString::fromUtf8(letter));
  }
}

INSTANTIATE_TEST_SUITE_P(Turkish, TurkishWindowTest, testing::Values("en_US"),
                         [](const testing::TestParamInfo<const char*>&) {
                           return std::string("tr_TR");
                         });

// "C" as under LANG=C; the others are languages the program does not carry
// (Norwegian Nynorsk among them, which Bokmål does not stand in for).
INSTANTIATE_TEST_SUITE_P(NoCatalogue, EnglishWindowTest,
                         testing::Values("C", "en_US", "th_TH", "ka_GE", "nn_NO", "xx_YY"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
