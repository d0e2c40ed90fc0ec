// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told in-process: the boxes named by the fact each
// stands for in the current mode, the mode box's name, message boxes as alerts,
// the text of a box kept by its exit selected once its message is closed.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <array>
#include <string>
#include <vector>

#include "catalogue.h"
#include "gwmain_fixture.h"

namespace {

QString NameOf(QObject* object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

// The events screen readers get are checked through the desktop's bus, where
// they arrive: the offscreen platform has no accessibility bridge to send them.
class AccessibilityTest : public MainFormTest {
 protected:
  // The pupil picks the next mode with the keyboard: Shift+Tab from the
  // first box to the mode box, then Down.
  void nextMode() {
    click(box(0, 0));
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), form().cbxMode);
    key(Qt::Key_Down);
  }
};

TEST_F(AccessibilityTest, BoxesAreNamedByTheirFactAndFollowTheMode) {
  // Column first, row second, as the grid reads: "3 times 4" is column 3, row 4.
  const std::array<QString, 3> words{"times", "plus", "minus"};
  for (std::size_t mode = 0; mode < words.size(); ++mode) {
    if (mode > 0) nextMode();
    for (int column = 0; column < 10; ++column)
      for (int row = 0; row < 10; ++row) {
        TEdit* edit = box(column, row);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(NameOf(edit->Handle()), QString("%1 %2 %3").arg(column).arg(words[mode]).arg(row))
            << "column " << column << ", row " << row;
      }
    QAccessibleInterface* modeBox = QAccessible::queryAccessibleInterface(form().cbxMode->Handle());
    EXPECT_EQ(modeBox->role(), QAccessible::ComboBox);
    EXPECT_EQ(modeBox->text(QAccessible::Name), "Mode");
    EXPECT_EQ(modeBox->text(QAccessible::Value), ToQString(ModeItems().at(mode)));
  }
}

// A reader may ask at any moment, before anything changed or long after:
// what it hears is the fact in the mode and the language of that moment.
TEST_F(AccessibilityTest, ANameFollowsTheModeAndTheLanguageWheneverItIsAskedFor) {
  struct BackInEnglish {
    BackInEnglish(const BackInEnglish&) = delete;
    BackInEnglish& operator=(const BackInEnglish&) = delete;
    BackInEnglish() = default;
    ~BackInEnglish() { Application->LoadTranslations("C"); }
  } const english;
  const Catalogue german("de");
  const auto spoken = [](QString pattern, int column, int row) {
    pattern.replace(pattern.indexOf("%s"), 2, QString::number(column));
    return pattern.replace(pattern.indexOf("%s"), 2, QString::number(row));
  };
  EXPECT_EQ(NameOf(box(3, 4)->Handle()), "3 times 4");  // before any change

  Application->LoadTranslations("de_DE");
  EXPECT_EQ(NameOf(box(3, 4)->Handle()), spoken(german("DrillModes", "%s times %s"), 3, 4));
  EXPECT_EQ(NameOf(box(5, 6)->Handle()), spoken(german("DrillModes", "%s times %s"), 5, 6));
  EXPECT_EQ(NameOf(form().cbxMode->Handle()), german("TfrmGridwise", "Mode"));

  nextMode();
  EXPECT_EQ(NameOf(box(3, 4)->Handle()), spoken(german("DrillModes", "%s plus %s"), 3, 4));

  Application->LoadTranslations("C");
  EXPECT_EQ(NameOf(box(3, 4)->Handle()), "3 plus 4");
  EXPECT_EQ(NameOf(box(9, 9)->Handle()), "9 plus 9");  // never asked for before
  EXPECT_EQ(NameOf(form().cbxMode->Handle()), "Mode");
}

QString DescriptionOf(const TControl* control) {
  return QAccessible::queryAccessibleInterface(control->Handle())->text(QAccessible::Description);
}

// A box answered right says so, in words, as its colour shows it: while it
// keeps the colour (a later wrong answer or an emptied text keeps it too),
// in the language of the moment, until the mode change empties the grid.
TEST_F(AccessibilityTest, ABoxAnsweredRightSaysSoUntilTheModeChangeEmptiesIt) {
  struct BackInEnglish {
    BackInEnglish(const BackInEnglish&) = delete;
    BackInEnglish& operator=(const BackInEnglish&) = delete;
    BackInEnglish() = default;
    ~BackInEnglish() { Application->LoadTranslations("C"); }
  } const english;
  ModalBoxes boxes;
  EXPECT_EQ(DescriptionOf(box(3, 4)), "") << "not yet answered";
  click(box(3, 4));
  type("12");
  key(Qt::Key_Tab);
  EXPECT_EQ(DescriptionOf(box(3, 4)), "right");
  EXPECT_EQ(DescriptionOf(box(4, 4)), "") << "the next box, not answered";

  click(box(2, 4));
  type("9");  // wrong: 2 times 4 is 8
  key(Qt::Key_Tab);
  EXPECT_EQ(DescriptionOf(box(2, 4)), "") << "a wrong answer";
  key(Qt::Key_Delete);
  click(box(3, 4));
  type("13");  // now wrong, and the box keeps its colour
  key(Qt::Key_Tab);
  ASSERT_EQ(boxes.seen().size(), 3U);
  EXPECT_EQ(DescriptionOf(box(3, 4)), "right") << "still coloured";

  Application->LoadTranslations("de_DE");
  EXPECT_EQ(DescriptionOf(box(3, 4)), Catalogue("de")("TfrmGridwise", "right"));
  Application->LoadTranslations("C");

  key(Qt::Key_Delete);
  nextMode();
  EXPECT_EQ(DescriptionOf(box(3, 4)), "") << "emptied by the mode change";
}

// A reader joins a box's attribute runs into the line it reads: a run that
// misses a character (the toolkit's own line edits answer an empty run at
// each offset) drops it, and the pupil hears "1" for "17".
TEST_F(AccessibilityTest, ABoxTextIsOneAttributeRunFromEveryOffset) {
  for (const QString& text : {QString(), QString("17"), QString("abc")}) {
    click(box(2, 5));
    type(text);
    QAccessibleTextInterface* reading =
        QAccessible::queryAccessibleInterface(box(2, 5)->Handle())->textInterface();
    ASSERT_NE(reading, nullptr);
    for (int offset = 0; offset <= text.size(); ++offset) {
      int start = -1;
      int end = -1;
      EXPECT_EQ(reading->attributes(offset, &start, &end), QString());
      EXPECT_EQ(start, 0) << "'" << text.toStdString() << "' at " << offset;
      EXPECT_EQ(end, text.size()) << "'" << text.toStdString() << "' at " << offset;
    }
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Delete);
  }
}

// A reader asks what a box controls, as of a line edit: whatever its text
// change drives.
TEST_F(AccessibilityTest, ABoxControlsWhatItsTextChangeDrives) {
  auto* edit = qobject_cast<QLineEdit*>(box(2, 5)->Handle());
  ASSERT_NE(edit, nullptr);
  QLabel echo;
  QObject::connect(edit, &QLineEdit::textChanged, &echo, &QLabel::setText);
  QAccessibleInterface* echoInterface = QAccessible::queryAccessibleInterface(&echo);
  ASSERT_NE(echoInterface, nullptr);
  const auto controlled =
      QAccessible::queryAccessibleInterface(edit)->relations(QAccessible::Controlled);
  ASSERT_EQ(controlled.size(), 1);
  EXPECT_EQ(controlled.front().first, echoInterface);
  EXPECT_EQ(controlled.front().second, QAccessible::Controlled);
}

// What a screen reader may read out of an accessible and all inside it.
void CollectTexts(QAccessibleInterface* node, QStringList& texts) {
  for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description})
    if (const QString text = node->text(kind); !text.isEmpty()) texts << text;
  for (int i = 0; i < node->childCount(); ++i) CollectTexts(node->child(i), texts);
}

TEST_F(AccessibilityTest, AMessageBoxIsAnAlertThatHoldsItsTextOnce) {
  struct Seen {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QStringList texts;
  };
  std::vector<Seen> seen;
  ModalBoxes boxes;
  boxes.onBox = [&](QWidget* box) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(accessible, nullptr);
    Seen one{accessible->role(), accessible->text(QAccessible::Name), {}};
    CollectTexts(accessible, one.texts);
    seen.push_back(one);
  };
  click(box(3, 4));
  type("13");  // wrong: 3 times 4 is 12
  key(Qt::Key_Tab);
  type("y");  // not a number: the error report's box
  key(Qt::Key_Tab);
  ASSERT_EQ(seen.size(), 2U);
  // Held twice (say as the alert's description and its label's text), it is read twice.
  const std::array<QString, 2> messages{"Please try again.", "'y' is not a valid integer value."};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].role, QAccessible::AlertMessage);
    EXPECT_EQ(seen[i].texts.count(messages[i]), 1) << seen[i].texts.join(" | ").toStdString();
  }
  EXPECT_EQ(seen[0].name, "Information");
}

// A box whose exit keeps the focus there selects its text once the message
// is closed, so a reader (told of each change of selection; none listens
// offscreen) says the selection after the box's name, once; for a text that
// is no number too, whose message is the error report's.
TEST_F(AccessibilityTest, AKeptBoxIsSelectedOnceItsMessageIsClosed) {
  for (const char* typed : {"17", "x"}) {
    SCOPED_TRACE(typed);
    ModalBoxes boxes;
    std::vector<std::string> order;
    click(box(1, 0));
    type(typed);
    boxes.onBox = [&](QWidget*) { order.emplace_back("message"); };
    const QMetaObject::Connection selections =
        QObject::connect(lineEdit(box(1, 0)), &QLineEdit::selectionChanged,
                         [&] { order.emplace_back("selection"); });
    key(Qt::Key_Tab);
    QObject::disconnect(selections);
    ASSERT_EQ(boxes.seen().size(), 1U);
    ASSERT_EQ(focused(), box(1, 0));
    EXPECT_EQ(lineEdit(box(1, 0))->selectedText(), typed);
    EXPECT_EQ(order, (std::vector<std::string>{"message", "selection"}));
    key(Qt::Key_Delete);
  }
}

}  // namespace
