// SPDX-License-Identifier: GPL-3.0-or-later
// A box's undo: one level, as the platform's edit boxes have. Undo brings
// back the text from before the last edit (a run of typing is one edit),
// undoing again brings the edit back, and text set by code leaves nothing
// to undo. By real keys, and by the box's own menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "test_form.h"
#include "vcl/combobox.h"

namespace {

const TSmallForm kForm{.Name = "frmUndo",
                       .ActiveControl = "edtA",
                       .Boxes = {{"edtA", ""}, {"edtB", ""}},
                       .Items = {"One", "Two"},
                       .ReportsChange = true};

class UndoTest : public testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TTestForm>(kForm.Description(), kForm.Fields());
    form_->Methods["cbxChange"] = [this](TObject* /*sender*/) { ++changes; };
    form_->Load();
    form_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_->Handle()));
    ASSERT_EQ(QApplication::focusWidget(), box());
  }
  void TearDown() override { form_.reset(); }

 public:
  TEdit* edit() const { return form_->Get<TEdit>("edtA"); }
  TComboBox* combo() const { return form_->Get<TComboBox>("cbx"); }
  QLineEdit* box() const { return boxNamed("edtA"); }
  QLineEdit* boxNamed(const char* name) const {
    return static_cast<QLineEdit*>(form_->Get<TEdit>(name)->Handle());
  }
  void type(const QString& text) const { QTest::keyClicks(box(), text); }
  void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) const {
    QTest::keyClick(box(), k, mods);
  }
  void undo() const { key(Qt::Key_Z, Qt::ControlModifier); }
  // Text an input method commits, as one composed on its own window arrives.
  static void commit(QWidget* target, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(target, &event);
  }
  int changes = 0;  // the drop-down box's change events

  // The box's own menu, as a right click opens it; closed again when done.
  QMenu* openMenu() const {
    const QPoint at = box()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, box()->mapToGlobal(at));
    QApplication::sendEvent(box(), &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_NE(menu, nullptr) << "no menu opened";
    return menu;
  }
  // The menu's entry whose text (without its shortcut) is label.
  static QAction* entry(QMenu* menu, const QString& label) {
    for (QAction* action : menu->actions())
      if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == label)
        return action;
    ADD_FAILURE() << "no entry " << label.toStdString();
    return nullptr;
  }

 private:
  std::unique_ptr<TTestForm> form_;
};

struct UndoCase {
  const char* name;
  const char* start;  // set by code first
  std::function<void(const UndoTest&)> edit;
  QString edited;
  QString undone;  // after one undo; a second brings `edited` back
};
void PrintTo(const UndoCase& c, std::ostream* out) { *out << c.name; }

const QString kEmpty;

const UndoCase kCases[] = {
    {"TypingIsOneEdit", "", [](const UndoTest& t) { t.type("12"); }, "12", kEmpty},
    {"TypingOverSelection", "45",
     [](const UndoTest& t) {
       t.key(Qt::Key_A, Qt::ControlModifier);
       t.type("12");
     },
     "12", "45"},
    {"OnlyTheLastEditIsKept", "",
     [](const UndoTest& t) {
       t.type("1");
       t.key(Qt::Key_A, Qt::ControlModifier);
       t.type("2");
       t.key(Qt::Key_A, Qt::ControlModifier);
       t.type("3");
     },
     "3", "2"},
    {"CaretMoveEndsTheTypingRun", "",
     [](const UndoTest& t) {
       t.type("12");
       t.key(Qt::Key_Left);
       t.type("3");
     },
     "132", "12"},
    {"Backspace", "123",
     [](const UndoTest& t) {
       t.key(Qt::Key_End);
       t.key(Qt::Key_Backspace);
     },
     "12", "123"},
    {"BackspaceRunIsOneEdit", "",
     [](const UndoTest& t) {
       t.type("abcd");
       t.key(Qt::Key_Backspace);
       t.key(Qt::Key_Backspace);
     },
     "ab", "abcd"},
    {"DeleteRunIsOneEdit", "abcd",
     [](const UndoTest& t) {
       t.key(Qt::Key_Home);
       t.key(Qt::Key_Right);
       t.key(Qt::Key_Delete);
       t.key(Qt::Key_Delete);
     },
     "ad", "abcd"},
    {"BackspaceElsewhereIsAnotherEdit", "abcd",
     [](const UndoTest& t) {
       t.key(Qt::Key_End);
       t.key(Qt::Key_Backspace);
       t.key(Qt::Key_Home);
       t.key(Qt::Key_Delete);
     },
     "bc", "abc"},
    {"DeleteWordBack", "12 34",
     [](const UndoTest& t) {
       t.key(Qt::Key_End);
       t.key(Qt::Key_Backspace, Qt::ControlModifier);
     },
     "12 ", "12 34"},
    {"PasteOverSelection", "9",
     [](const UndoTest& t) {
       QGuiApplication::clipboard()->setText("345");
       t.key(Qt::Key_A, Qt::ControlModifier);
       t.key(Qt::Key_V, Qt::ControlModifier);
     },
     "345", "9"},
    {"SamePasteAgain", "",
     [](const UndoTest& t) {
       QGuiApplication::clipboard()->setText("77");
       t.key(Qt::Key_V, Qt::ControlModifier);
       t.key(Qt::Key_A, Qt::ControlModifier);
       t.key(Qt::Key_V, Qt::ControlModifier);
     },
     "77", "77"},
    {"Cut", "789",
     [](const UndoTest& t) {
       t.key(Qt::Key_A, Qt::ControlModifier);
       t.key(Qt::Key_X, Qt::ControlModifier);
     },
     kEmpty, "789"},
    {"TextSetByCodeLeavesNothing", "",
     [](const UndoTest& t) {
       t.type("12");
       t.edit()->SetText("");
     },
     kEmpty, kEmpty},
    {"TextSetByCodeAfterAnEdit", "5",
     [](const UndoTest& t) {
       t.key(Qt::Key_A, Qt::ControlModifier);
       t.type("12");
       t.edit()->SetText("34");
     },
     "34", "34"},
};

class UndoCaseTest : public UndoTest, public testing::WithParamInterface<UndoCase> {};

TEST_P(UndoCaseTest, OneUndoBringsBackTheTextBeforeTheLastEditAndAnotherTheEdit) {
  const UndoCase& c = GetParam();
  edit()->SetText(c.start);
  c.edit(*this);
  ASSERT_EQ(box()->text(), c.edited);
  undo();
  EXPECT_EQ(box()->text(), c.undone);
  undo();
  EXPECT_EQ(box()->text(), c.edited);
  undo();
  EXPECT_EQ(box()->text(), c.undone);
}

INSTANTIATE_TEST_SUITE_P(Table, UndoCaseTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<UndoCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(UndoTest, UndoBringsBackTheSelectionAsItWas) {
  edit()->SetText("45");
  key(Qt::Key_A, Qt::ControlModifier);
  type("12");
  undo();
  EXPECT_EQ(box()->selectedText(), "45");
}

TEST_F(UndoTest, MenuUndoIsOfferedAfterAnEditOnly) {
  QMenu* menu = openMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(entry(menu, "Undo")->isEnabled());
  menu->close();

  type("12");
  menu = openMenu();
  ASSERT_NE(menu, nullptr);
  QAction* undoEntry = entry(menu, "Undo");
  ASSERT_TRUE(undoEntry->isEnabled());
  undoEntry->trigger();
  menu->close();
  EXPECT_EQ(box()->text(), kEmpty);

  undo();  // the keys and the menu share the one level
  EXPECT_EQ(box()->text(), "12");
  edit()->SetText("");
  menu = openMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(entry(menu, "Undo")->isEnabled());
  menu->close();
}

TEST_F(UndoTest, MenuEditsAreUndoneLikeTheKeys) {
  edit()->SetText("789");
  key(Qt::Key_A, Qt::ControlModifier);
  QMenu* menu = openMenu();
  ASSERT_NE(menu, nullptr);
  entry(menu, "Cut")->trigger();
  menu->close();
  EXPECT_EQ(box()->text(), kEmpty);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "789");

  QGuiApplication::clipboard()->setText("12");
  menu = openMenu();
  ASSERT_NE(menu, nullptr);
  entry(menu, "Paste")->trigger();
  menu->close();
  EXPECT_EQ(box()->text(), "12");
  undo();
  EXPECT_EQ(box()->text(), kEmpty);

  edit()->SetText("34");
  key(Qt::Key_A, Qt::ControlModifier);
  menu = openMenu();
  ASSERT_NE(menu, nullptr);
  entry(menu, "Delete")->trigger();
  menu->close();
  EXPECT_EQ(box()->text(), kEmpty);
  undo();
  EXPECT_EQ(box()->text(), "34");
}

TEST_F(UndoTest, EachBoxKeepsItsOwnUndo) {
  type("12");
  key(Qt::Key_Tab);
  QLineEdit* other = boxNamed("edtB");
  ASSERT_EQ(QApplication::focusWidget(), other);
  QTest::keyClicks(other, "34");
  QTest::keyClick(other, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(other->text(), kEmpty);
  EXPECT_EQ(box()->text(), "12");
  QTest::keyClick(other, Qt::Key_Backtab);  // back to the first box, its edit still to undo
  ASSERT_EQ(QApplication::focusWidget(), box());
  undo();
  EXPECT_EQ(box()->text(), kEmpty);
}

// The drop-down box's text is edited as a box's is: typing with its
// autocompletion is one edit, a paste another, and undo goes back one.
TEST_F(UndoTest, TheDropDownBoxKeepsOneLevelToo) {
  combo()->SetFocus();
  QWidget* target = combo()->Handle();
  auto* text = static_cast<QComboBox*>(target)->lineEdit();
  ASSERT_EQ(QApplication::focusWidget(), target);
  QTest::keyClicks(target, "Tx");
  ASSERT_EQ(text->text(), "Tx");
  QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text->text(), kEmpty);
  QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text->text(), "Tx");

  QGuiApplication::clipboard()->setText("Three");
  QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(text->text(), "Three");
  QTest::keyClick(target, Qt::Key_Backspace);
  QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text->text(), "Three");
  QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text->text(), "Thre");
}

// An Alt combination is a menu key on the platform: it types nothing, in a
// box or the drop-down box. AltGr, which layouts need for "@", types.
TEST_F(UndoTest, AnAltCombinationTypesNothingAndAltGrTypes) {
  type("1");
  for (QWidget* target : {static_cast<QWidget*>(box()), combo()->Handle()}) {
    if (target != box()) combo()->SetFocus();
    ASSERT_EQ(QApplication::focusWidget(), target);
    QTest::keyClick(target, Qt::Key_F, Qt::AltModifier);
    QTest::keyClick(target, Qt::Key_M, Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyClick(target, Qt::Key_Space, Qt::AltModifier);
    QTest::keyClick(target, '@', Qt::GroupSwitchModifier);
  }
  EXPECT_EQ(box()->text(), "1@");
  EXPECT_EQ(static_cast<QComboBox*>(combo()->Handle())->lineEdit()->text(), "@");
}

// An input method's text, composed first or committed at once, goes in up
// to its first line break, as a single-line box takes it, and is one edit.
TEST_F(UndoTest, InputMethodTextIsTakenUpToItsLineBreak) {
  edit()->SetText("1");
  key(Qt::Key_End);
  QInputMethodEvent composing(QStringLiteral("2"), {});
  QApplication::sendEvent(box(), &composing);
  commit(box(), QStringLiteral("23\n4"));
  EXPECT_EQ(box()->text(), "123");
  commit(box(), QStringLiteral("\r\n5"));
  EXPECT_EQ(box()->text(), "123");
  commit(box(), QStringLiteral("6\r"));
  EXPECT_EQ(box()->text(), "1236");
  undo();
  EXPECT_EQ(box()->text(), "123");
  undo();
  EXPECT_EQ(box()->text(), "1236");
}

// Text from an input method is an edit like a typed one, told once.
TEST_F(UndoTest, InputMethodTextIsOneEditToo) {
  edit()->SetText("45");
  key(Qt::Key_A, Qt::ControlModifier);
  commit(box(), QStringLiteral("\u00bd"));
  ASSERT_EQ(box()->text(), QStringLiteral("\u00bd"));
  undo();
  EXPECT_EQ(box()->text(), "45");

  combo()->SetFocus();
  auto* text = static_cast<QComboBox*>(combo()->Handle())->lineEdit();
  commit(text, QStringLiteral("Z"));
  EXPECT_EQ(text->text(), "Z");
  EXPECT_EQ(changes, 1);
  QTest::keyClick(combo()->Handle(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text->text(), kEmpty);
  EXPECT_EQ(changes, 2);
}

}  // namespace
