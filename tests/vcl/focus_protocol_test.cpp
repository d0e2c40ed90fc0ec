// SPDX-License-Identifier: GPL-3.0-or-later
// The focus protocol on a small form of three edits and a combo box: when an
// exit event runs, what its handler can do to the move, and when none runs.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "modal_boxes.h"
#include "rtl/sysutils.h"
#include "test_form.h"
#include "vcl/combobox.h"
#include "vcl/dialogs.h"

namespace {

// Three boxes in a row and a combo box below; the tab order is A, B, C, cbx.
const TSmallForm kForm{.Name = "frmFocus",
                       .ActiveControl = "edtB",
                       .Boxes = {{"edtA", "1234567", 96, true},
                                 {"edtB", "2345678", 96, true},
                                 {"edtC", "3456789", 96, true}},
                       .Items = {"One", "Two"}};

// Counts the focus-in events each watched widget receives.
class FocusInCounter : public QObject {
 public:
  std::map<const QObject*, int> counts;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) ++counts[watched];
    return false;
  }
};

QLineEdit* LineEditOf(TWinControl* control) {
  if (auto* combo = qobject_cast<QComboBox*>(control->Handle())) return combo->lineEdit();
  return qobject_cast<QLineEdit*>(control->Handle());
}

// A point inside the edit's text where a click puts the caret before `position`.
QPoint PointBeforeCharacter(QLineEdit* edit, int position) {
  for (int x = 0; x < edit->width(); ++x)
    if (const QPoint at(x, edit->height() / 2); edit->cursorPositionAt(at) == position) return at;
  ADD_FAILURE() << "no point puts the caret at " << position;
  return {};
}

// An assistive client's focus request, as AT-SPI's grabFocus makes it.
void AssistiveGrab(QWidget* widget) {
  QAccessible::queryAccessibleInterface(widget)->actionInterface()->doAction(
      QAccessibleActionInterface::setFocusAction());
}

// An assistive client's text written over the whole text of the line edit.
void AssistiveWrite(QLineEdit* edit, const char* text) {
  QAccessible::queryAccessibleInterface(edit)->editableTextInterface()->replaceText(
      0, static_cast<int>(edit->text().size()), text);
}

// Assistive: an assistive client's focus request (AT-SPI grabFocus), through the
// control's accessible interface; AssistiveOnText: the same through the text
// inside the control (the mode box's line edit), which a client sees as a
// control of its own.
enum class TCause { Tab, Backtab, Click, ClickOnArrow, Code, Assistive, AssistiveOnText };
// What the exit handler does.
enum class TOutcome {
  Proceed,       // nothing
  Cancel,        // focuses the box being left
  ModalProceed,  // shows a message box
  ModalCancel,   // focuses the box being left, then shows a message box
  Throw,         // raises an exception
};

class FocusTest : public testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TTestForm>(kForm.Description(), kForm.Fields());
    form_->Methods["boxExit"] = [this](TObject* sender) { BoxExit(sender); };
    form_->Load();
    form_->Get<TComboBox>("cbx")->SetItemIndex(1);
    form_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_->Handle()));
    for (const char* name : {"edtA", "edtB", "edtC", "cbx"})
      Control(name)->Handle()->installEventFilter(&focusIns_);
  }
  void TearDown() override { form_.reset(); }

  TWinControl* Control(const std::string& name) const {
    return dynamic_cast<TWinControl*>(form_->FindComponent(name));
  }
  TEdit* Edit(const std::string& name) const { return form_->Get<TEdit>(name); }

  // What each exit event saw when it ran.
  struct TExitSeen {
    TObject* Sender;
    QWidget* FocusWidget;
    std::map<const QObject*, int> FocusIns;
  };
  std::vector<TExitSeen> exits_;
  std::function<void(TEdit* sender)> onExit_;
  FocusInCounter focusIns_;
  std::unique_ptr<TTestForm> form_;

 private:
  void BoxExit(TObject* sender) {
    exits_.push_back({sender, QApplication::focusWidget(), focusIns_.counts});
    if (onExit_) onExit_(dynamic_cast<TEdit*>(sender));
  }
};

// ---- one move, one handler outcome ---------------------------------------------

struct TMoveCase {  // NOLINT(clang-analyzer-optin.performance.Padding): read as a table
  const char* Name;
  const char* From;
  TCause Cause;
  const char* To;  // where the move goes (for Tab and Backtab by the tab order)
  TOutcome Outcome;
};

void PrintTo(const TMoveCase& c, std::ostream* out) { *out << c.Name; }

class FocusMoveTest : public FocusTest, public testing::WithParamInterface<TMoveCase> {};

TEST_P(FocusMoveTest, ExitRunsFirstAndItsHandlerDecidesTheMove) {
  const TMoveCase& c = GetParam();
  TEdit* from = Edit(c.From);
  TWinControl* to = Control(c.To);
  ASSERT_NE(from, nullptr);
  ASSERT_NE(to, nullptr);
  from->SetFocus();  // no exit: edtB is active and this is a move to it or from it
  exits_.clear();
  ASSERT_EQ(QApplication::focusWidget(), from->Handle());

  switch (c.Outcome) {
    case TOutcome::Proceed:
      break;
    case TOutcome::Cancel:
      onExit_ = [](TEdit* box) { box->SetFocus(); };
      break;
    case TOutcome::ModalProceed:
      onExit_ = [](TEdit*) { MessageDlg("Well done", TMsgDlgType::mtInformation); };
      break;
    case TOutcome::ModalCancel:
      onExit_ = [](TEdit* box) {
        box->SetFocus();
        MessageDlg("Try again", TMsgDlgType::mtInformation);
      };
      break;
    case TOutcome::Throw:
      onExit_ = [](TEdit*) { throw Exception("Not a number"); };
      break;
  }

  QLineEdit* target = LineEditOf(to);
  const int targetCaret = target->cursorPosition();
  const QPoint clickAt = PointBeforeCharacter(target, 2);
  const int caretAtClick = target->cursorPositionAt(clickAt);
  ASSERT_GT(caretAtClick, 0);
  ASSERT_LT(caretAtClick, target->text().size());

  ModalBoxes boxes;
  QString boxIcon;
  boxes.onBox = [&](QWidget* box) { boxIcon = box->property("icon").toString(); };
  focusIns_.counts.clear();
  EXPECT_NO_THROW({
    switch (c.Cause) {
      case TCause::Tab:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        break;
      case TCause::Backtab:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        break;
      case TCause::Click:
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, clickAt);
        break;
      case TCause::ClickOnArrow:  // the combo's drop-down button
        QTest::mouseClick(to->Handle(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(to->Handle()->width() - 6, to->Handle()->height() / 2));
        break;
      case TCause::Code:
        to->SetFocus();
        break;
      case TCause::Assistive:
        AssistiveGrab(to->Handle());
        break;
      case TCause::AssistiveOnText:
        AssistiveGrab(target);
        break;
    }
  });

  // The exit ran once, for the box being left, before anything moved.
  ASSERT_EQ(exits_.size(), 1U);
  EXPECT_EQ(exits_[0].Sender, from);
  EXPECT_EQ(exits_[0].FocusWidget, from->Handle());
  EXPECT_EQ(exits_[0].FocusIns[to->Handle()], 0);

  const bool modal = c.Outcome == TOutcome::ModalProceed || c.Outcome == TOutcome::ModalCancel;
  const bool proceeds = c.Outcome == TOutcome::Proceed || c.Outcome == TOutcome::ModalProceed;
  if (modal) {
    ASSERT_EQ(boxes.seen().size(), 1U);
    EXPECT_EQ(boxes.seen()[0].caption, "Information");
  } else if (c.Outcome == TOutcome::Throw) {
    // The application's error report, and the move cancelled.
    ASSERT_EQ(boxes.seen().size(), 1U);
    EXPECT_EQ(boxes.seen()[0].caption, QString::fromStdString(Application->Title()));
    EXPECT_EQ(boxes.seen()[0].text, "Not a number.");
    EXPECT_EQ(boxIcon, "stop");
  } else {
    EXPECT_TRUE(boxes.seen().empty());
  }
  EXPECT_EQ(QApplication::activeWindow(), form_->Handle());

  if (proceeds) {
    EXPECT_EQ(QApplication::focusWidget(), to->Handle());
    EXPECT_TRUE(to->Focused());
    EXPECT_GE(focusIns_.counts[to->Handle()], 1);
    if (c.Cause == TCause::Click) {  // the caret where the pupil clicked
      EXPECT_FALSE(target->hasSelectedText());
      EXPECT_EQ(target->cursorPosition(), caretAtClick);
    } else if (dynamic_cast<TEdit*>(to) != nullptr) {
      EXPECT_EQ(target->selectedText(), target->text());
    }
  } else {
    // The target never had the focus; the box kept it with its whole text selected.
    EXPECT_EQ(QApplication::focusWidget(), from->Handle());
    EXPECT_TRUE(from->Focused());
    EXPECT_EQ(focusIns_.counts[to->Handle()], 0);
    EXPECT_EQ(from->SelText(), from->Text());
    EXPECT_FALSE(target->hasSelectedText());
    EXPECT_EQ(target->cursorPosition(), targetCaret);
    if (auto* combo = qobject_cast<QComboBox*>(to->Handle())) {
      EXPECT_FALSE(combo->view()->isVisible());
    }
  }
}

// Tab order A, B, C, cbx; from B, Tab goes to C and Shift+Tab to A.
const TMoveCase kMoveCases[] = {
    {"TabProceeds", "edtB", TCause::Tab, "edtC", TOutcome::Proceed},
    {"BacktabProceeds", "edtB", TCause::Backtab, "edtA", TOutcome::Proceed},
    {"ClickProceeds", "edtB", TCause::Click, "edtA", TOutcome::Proceed},
    {"CodeProceeds", "edtB", TCause::Code, "edtC", TOutcome::Proceed},
    {"TabIntoComboProceeds", "edtC", TCause::Tab, "cbx", TOutcome::Proceed},
    {"BacktabWrapsToComboAndProceeds", "edtA", TCause::Backtab, "cbx", TOutcome::Proceed},
    {"TabCancelled", "edtB", TCause::Tab, "edtC", TOutcome::Cancel},
    {"BacktabCancelled", "edtB", TCause::Backtab, "edtA", TOutcome::Cancel},
    {"ClickCancelled", "edtB", TCause::Click, "edtA", TOutcome::Cancel},
    {"ClickIntoComboCancelled", "edtB", TCause::Click, "cbx", TOutcome::Cancel},
    {"CodeCancelled", "edtB", TCause::Code, "edtC", TOutcome::Cancel},
    {"ClickOnComboArrowCancelled", "edtB", TCause::ClickOnArrow, "cbx", TOutcome::Cancel},
    {"ClickOnComboArrowThrows", "edtB", TCause::ClickOnArrow, "cbx", TOutcome::Throw},
    {"TabAfterModalBox", "edtB", TCause::Tab, "edtC", TOutcome::ModalProceed},
    {"BacktabAfterModalBox", "edtB", TCause::Backtab, "edtA", TOutcome::ModalProceed},
    {"ClickAfterModalBox", "edtB", TCause::Click, "edtC", TOutcome::ModalProceed},
    {"ClickIntoComboAfterModalBox", "edtB", TCause::Click, "cbx", TOutcome::ModalProceed},
    {"CodeAfterModalBox", "edtB", TCause::Code, "edtA", TOutcome::ModalProceed},
    {"TabCancelledWithModalBox", "edtB", TCause::Tab, "edtC", TOutcome::ModalCancel},
    {"ClickCancelledWithModalBox", "edtB", TCause::Click, "edtA", TOutcome::ModalCancel},
    {"CodeCancelledWithModalBox", "edtB", TCause::Code, "edtC", TOutcome::ModalCancel},
    {"TabThrows", "edtB", TCause::Tab, "edtC", TOutcome::Throw},
    {"ClickThrows", "edtB", TCause::Click, "edtA", TOutcome::Throw},
    {"CodeThrows", "edtB", TCause::Code, "edtC", TOutcome::Throw},
    {"AssistiveProceeds", "edtB", TCause::Assistive, "edtA", TOutcome::Proceed},
    {"AssistiveIntoComboProceeds", "edtB", TCause::Assistive, "cbx", TOutcome::Proceed},
    {"AssistiveCancelled", "edtB", TCause::Assistive, "edtC", TOutcome::Cancel},
    {"AssistiveIntoComboCancelled", "edtB", TCause::Assistive, "cbx", TOutcome::Cancel},
    {"AssistiveAfterModalBox", "edtB", TCause::Assistive, "edtC", TOutcome::ModalProceed},
    {"AssistiveCancelledWithModalBox", "edtB", TCause::Assistive, "edtA", TOutcome::ModalCancel},
    {"AssistiveThrows", "edtB", TCause::Assistive, "edtC", TOutcome::Throw},
    {"AssistiveIntoComboTextProceeds", "edtB", TCause::AssistiveOnText, "cbx", TOutcome::Proceed},
    {"AssistiveIntoComboTextCancelled", "edtB", TCause::AssistiveOnText, "cbx", TOutcome::Cancel},
    {"AssistiveIntoComboTextCancelledWithModalBox", "edtB", TCause::AssistiveOnText, "cbx",
     TOutcome::ModalCancel},
};

INSTANTIATE_TEST_SUITE_P(Moves, FocusMoveTest, testing::ValuesIn(kMoveCases),
                         [](const testing::TestParamInfo<TMoveCase>& info) {
                           return std::string(info.param.Name);
                         });

// ---- no exit without a move to another control ----------------------------------

struct TNoExitCase {
  const char* Name;
  void (*Act)(TTestForm& form);
  bool StaysOpen;
};

void PrintTo(const TNoExitCase& c, std::ostream* out) { *out << c.Name; }

class NoExitTest : public FocusTest, public testing::WithParamInterface<TNoExitCase> {};

TEST_P(NoExitTest, RaisesNoExitAndKeepsTheFocusRecord) {
  const TNoExitCase& c = GetParam();
  TEdit* box = Edit("edtB");
  ASSERT_EQ(QApplication::focusWidget(), box->Handle());
  EXPECT_NO_THROW(c.Act(*form_));
  EXPECT_TRUE(exits_.empty());
  if (!c.StaysOpen) return;

  EXPECT_EQ(QApplication::focusWidget(), box->Handle());
  EXPECT_TRUE(box->Focused());
  // The layer still knows where the focus is: Tab leaves that box.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(exits_.size(), 1U);
  EXPECT_EQ(exits_[0].Sender, box);
  EXPECT_EQ(QApplication::focusWidget(), Edit("edtC")->Handle());
}

const TNoExitCase kNoExitCases[] = {
    {"AnotherWindowActivatedAndBack",
     [](TTestForm& form) {
       QWidget other;
       other.resize(100, 50);
       other.show();
       other.activateWindow();
       ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
       ASSERT_NE(QApplication::activeWindow(), form.Handle());
       form.Handle()->activateWindow();
       ASSERT_TRUE(QTest::qWaitForWindowActive(form.Handle()));
     },
     true},
    {"MessageBoxOpensAndCloses",
     [](TTestForm&) {
       ModalBoxes boxes;
       bool closed = false;
       QTimer::singleShot(0, [&closed] {
         MessageDlg("Hello", TMsgDlgType::mtInformation);
         closed = true;
       });
       ASSERT_TRUE(QTest::qWaitFor([&closed] { return closed; }));
       EXPECT_EQ(boxes.seen().size(), 1U);
     },
     true},
    {"KeysThatMoveNoFocus",
     [](TTestForm&) {
       for (const Qt::Key key :
            {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left,
             Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown})
         QTest::keyClick(QApplication::focusWidget(), key);
     },
     true},
    {"ClickInsideTheFocusedBox",
     [](TTestForm& form) {
       QTest::mouseClick(dynamic_cast<TWinControl*>(form.FindComponent("edtB"))->Handle(),
                         Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
     },
     true},
    {"ClickOnTheWindowBackground",
     [](TTestForm& form) {
       QTest::mouseClick(form.Handle(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 70));
     },
     true},
    {"FocusedBoxFocusedByCode",
     [](TTestForm& form) { dynamic_cast<TWinControl*>(form.FindComponent("edtB"))->SetFocus(); },
     true},
    {"EditMenuOpensAndClosesLeavingTheSelectionAlone",
     [](TTestForm& form) {
       QLineEdit* box = LineEditOf(dynamic_cast<TWinControl*>(form.FindComponent("edtB")));
       box->setCursorPosition(2);
       ASSERT_FALSE(box->hasSelectedText());
       const QPoint at = box->rect().center();
       QContextMenuEvent open(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
       QApplication::sendEvent(box, &open);
       QWidget* menu = QApplication::activePopupWidget();
       ASSERT_NE(menu, nullptr);
       QTest::keyClick(menu, Qt::Key_Escape);
       ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }));
       EXPECT_FALSE(box->hasSelectedText()) << "selected: " << box->selectedText().toStdString();
       EXPECT_EQ(box->cursorPosition(), 2);
     },
     true},
    {"WindowClosed", [](TTestForm& form) { form.Close(); }, false},
};

INSTANTIATE_TEST_SUITE_P(Events, NoExitTest, testing::ValuesIn(kNoExitCases),
                         [](const testing::TestParamInfo<TNoExitCase>& info) {
                           return std::string(info.param.Name);
                         });

// ---- Qt moving the focus by itself ---------------------------------------------------

// The layer's record of the focused control is what really holds the focus.
bool RecordIsTrue(const TTestForm& form) {
  return form.ActiveControl() != nullptr &&
         form.ActiveControl()->Handle() == QApplication::focusWidget();
}

// Counts the mouse events a widget receives.
class MouseEventCounter : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        ++count;
        break;
      default:
        break;
    }
    return false;
  }
};

// A click refused by the exit goes nowhere as a whole: no press, drag,
// double click or release reaches the box that never got the focus (a
// middle button's release would paste into it), with or without a message
// box in between; the next click is a click again.
TEST_F(FocusTest, ARefusedClickLeavesNothingInTheClickedBox) {
  for (const bool withBox : {false, true}) {
    SCOPED_TRACE(withBox ? "with a message box" : "without a message box");
    Edit("edtB")->SetFocus();
    exits_.clear();
    onExit_ = [withBox](TEdit* box) {
      box->SetFocus();
      if (withBox) MessageDlg("Try again", TMsgDlgType::mtInformation);
    };
    QLineEdit* target = LineEditOf(Control("edtA"));
    target->deselect();
    MouseEventCounter seen;
    target->installEventFilter(&seen);
    ModalBoxes boxes;
    const QPoint from = PointBeforeCharacter(target, 1);
    const QPoint to = PointBeforeCharacter(target, 5);

    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton}) {
      QTest::mousePress(target, button, Qt::NoModifier, from);
      QTest::mouseMove(target, to);  // a drag: the button is still held
      QTest::mouseDClick(target, button, Qt::NoModifier, to);
      QTest::mouseRelease(target, button, Qt::NoModifier, to);
    }
    EXPECT_EQ(seen.count, 0);
    EXPECT_FALSE(target->hasSelectedText());
    EXPECT_EQ(QApplication::focusWidget(), Edit("edtB")->Handle());

    onExit_ = nullptr;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, from);
    EXPECT_GT(seen.count, 0);
    EXPECT_EQ(QApplication::focusWidget(), target);
    target->removeEventFilter(&seen);
  }
}

// Counts the context-menu events a widget receives.
class ContextMenuCounter : public QObject {
 public:
  int count = 0;

 protected:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::ContextMenu) ++count;
    return false;
  }
};

// The right button's press reaches the window as the window system gives
// it, so the toolkit makes its context-menu event as it does for the pupil.
// A refused right-click opens no menu in the box or the mode box it was
// aimed at, with or without a message box; an accepted one opens its
// target's. (The Menu key's event comes from the X keyboard code, so the
// real-window test has it.)
TEST_F(FocusTest, ARefusedRightClickOpensNoMenu) {
  const auto closePopups = [] {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  };
  for (const char* aimedAt : {"edtA", "cbx"}) {
    for (const bool withBox : {false, true}) {
      SCOPED_TRACE(std::string(aimedAt) + (withBox ? ", with a message box" : ""));
      Edit("edtB")->SetFocus();
      onExit_ = [withBox](TEdit* box) {
        box->SetFocus();
        if (withBox) MessageDlg("Try again", TMsgDlgType::mtInformation);
      };
      QLineEdit* target = LineEditOf(Control(aimedAt));
      QWidget* focused = Edit("edtB")->Handle();
      ContextMenuCounter aimed;
      target->installEventFilter(&aimed);
      ModalBoxes boxes;
      const QPoint at = target->mapTo(form_->Handle(), PointBeforeCharacter(target, 1));
      QWindow* window = form_->Handle()->windowHandle();

      QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, at);
      QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, at);
      EXPECT_EQ(boxes.seen().size(), withBox ? 1U : 0U);
      EXPECT_EQ(aimed.count, 0);
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
      EXPECT_EQ(QApplication::focusWidget(), focused);

      onExit_ = nullptr;
      QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, at);
      QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, at);
      EXPECT_EQ(aimed.count, 1);
      EXPECT_NE(QApplication::activePopupWidget(), nullptr);
      closePopups();
      target->removeEventFilter(&aimed);
    }
  }
}

// An assistive client's text goes where the pupil's typing would: into the
// box it writes to only once the focus has moved there, and into nothing
// while a message box is open; nor does it open the mode box's list then.
TEST_F(FocusTest, AnAssistiveClientWritesOnlyWhereTheFocusCouldGo) {
  Edit("edtB")->SetFocus();
  exits_.clear();
  const auto write = [](TWinControl* control, const char* text) {
    AssistiveWrite(LineEditOf(control), text);
  };
  onExit_ = [](TEdit* box) { box->SetFocus(); };  // a wrong answer: the box keeps the focus
  write(Edit("edtC"), "42");
  ASSERT_EQ(exits_.size(), 1U);
  EXPECT_EQ(Edit("edtC")->Text(), "3456789");
  EXPECT_TRUE(Edit("edtB")->Focused());

  onExit_ = nullptr;
  write(Edit("edtC"), "42");
  EXPECT_EQ(exits_.size(), 2U);
  EXPECT_EQ(Edit("edtC")->Text(), "42");
  EXPECT_TRUE(Edit("edtC")->Focused());

  // While a box is open: no write, no exit, no list.
  ModalBoxes boxes;
  std::string written;
  bool listOpened = true;
  boxes.onBox = [&](QWidget* /*box*/) {
    write(Edit("edtA"), "7");
    written = Edit("edtA")->Text();
    QAccessibleInterface* mode = QAccessible::queryAccessibleInterface(Control("cbx")->Handle());
    mode->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    listOpened = qobject_cast<QComboBox*>(Control("cbx")->Handle())->view()->isVisible();
  };
  MessageDlg("Please try again.", TMsgDlgType::mtInformation);
  ASSERT_EQ(boxes.seen().size(), 1U);
  EXPECT_EQ(written, "1234567");
  EXPECT_FALSE(listOpened);
  EXPECT_EQ(exits_.size(), 2U);
  EXPECT_TRUE(Edit("edtC")->Focused());
}

// The mode box's text, which a client sees apart from the box, is written as
// the boxes are: only once the focus has moved into the mode box, and then as
// the pupil's edit, which the box reports as a change; never while a message
// box is open.
TEST_F(FocusTest, AnAssistiveClientWritesTheModeBoxOnlyWhereTheFocusCouldGo) {
  auto* mode = form_->Get<TComboBox>("cbx");
  QLineEdit* modeText = LineEditOf(mode);
  int changes = 0;
  mode->OnChange = [&](TObject* /*sender*/) { ++changes; };
  Edit("edtB")->SetFocus();
  exits_.clear();

  onExit_ = [](TEdit* box) { box->SetFocus(); };  // a wrong answer: the box keeps the focus
  AssistiveWrite(modeText, "One");
  ASSERT_EQ(exits_.size(), 1U);
  EXPECT_EQ(mode->Text(), "Two");
  EXPECT_EQ(mode->ItemIndex(), 1);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(Edit("edtB")->Focused());

  onExit_ = nullptr;
  AssistiveWrite(modeText, "Tw");
  EXPECT_EQ(exits_.size(), 2U);
  EXPECT_TRUE(mode->Focused());
  EXPECT_EQ(mode->Text(), "Tw");
  EXPECT_EQ(mode->ItemIndex(), -1);  // no longer the item it was
  EXPECT_EQ(changes, 1);

  Edit("edtB")->SetFocus();
  ModalBoxes boxes;
  std::string written;
  bool grabbed = true;
  boxes.onBox = [&](QWidget* /*box*/) {
    AssistiveWrite(modeText, "One");
    written = mode->Text();
    AssistiveGrab(modeText);
    grabbed = mode->Focused() || modeText->hasFocus();
  };
  MessageDlg("Please try again.", TMsgDlgType::mtInformation);
  ASSERT_EQ(boxes.seen().size(), 1U);
  EXPECT_EQ(written, "Tw");
  EXPECT_FALSE(grabbed);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(exits_.size(), 2U);
  EXPECT_TRUE(Edit("edtB")->Focused());
}

TEST_F(FocusTest, FocusedBoxHiddenOrDisabledGivesTheFocusOnWithoutAnExit) {
  struct TCase {
    const char* Name;
    void (*Take)(QWidget* widget);
    void (*Give)(QWidget* widget);
  };
  const TCase cases[] = {
      {"hidden", [](QWidget* w) { w->hide(); }, [](QWidget* w) { w->show(); }},
      {"disabled", [](QWidget* w) { w->setEnabled(false); },
       [](QWidget* w) { w->setEnabled(true); }},
  };
  TEdit* box = Edit("edtB");
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ASSERT_EQ(QApplication::focusWidget(), box->Handle());
    exits_.clear();
    c.Take(box->Handle());
    EXPECT_TRUE(exits_.empty());
    EXPECT_EQ(QApplication::focusWidget(), Edit("edtC")->Handle());  // the next by the tab order
    EXPECT_TRUE(RecordIsTrue(*form_));
    c.Give(box->Handle());
    box->SetFocus();  // edtC has no exit to run
    ASSERT_TRUE(RecordIsTrue(*form_));
  }
}

TEST_F(FocusTest, ModeBoxListClosedWithEscapeKeepsTheFocusRecordAndRaisesNoExit) {
  TWinControl* cbx = Control("cbx");
  auto* combo = qobject_cast<QComboBox*>(cbx->Handle());
  ASSERT_NE(combo, nullptr);
  cbx->SetFocus();
  ASSERT_TRUE(RecordIsTrue(*form_));
  exits_.clear();
  combo->showPopup();
  ASSERT_TRUE(QTest::qWaitFor([combo] { return combo->view()->isVisible(); }));
  QTest::keyClick(combo->view(), Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([combo] { return !combo->view()->isVisible(); }));
  EXPECT_TRUE(exits_.empty());
  EXPECT_EQ(form_->ActiveControl(), cbx);
  EXPECT_TRUE(RecordIsTrue(*form_));
  // The layer still knows where the focus is: Tab goes on from the mode box.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Edit("edtA")->Handle());
}

// While the mode box's list is open the pupil's keys and clicks go to the
// list alone, and an assistive client's requests wait as they do: no focus
// moves, no text is written, the list stays open.
TEST_F(FocusTest, AnAssistiveClientActsOnNothingWhileTheModeBoxListIsOpen) {
  TWinControl* cbx = Control("cbx");
  auto* combo = qobject_cast<QComboBox*>(cbx->Handle());
  ASSERT_NE(combo, nullptr);
  cbx->SetFocus();
  exits_.clear();
  combo->showPopup();
  ASSERT_TRUE(QTest::qWaitFor([combo] { return combo->view()->isVisible(); }));
  AssistiveGrab(Edit("edtA")->Handle());
  EXPECT_EQ(form_->ActiveControl(), cbx);
  AssistiveWrite(LineEditOf(Edit("edtA")), "9");
  EXPECT_EQ(Edit("edtA")->Text(), "1234567");
  AssistiveWrite(LineEditOf(cbx), "One");
  EXPECT_EQ(qobject_cast<QComboBox*>(cbx->Handle())->currentText(), "Two");
  EXPECT_TRUE(combo->view()->isVisible());
  EXPECT_TRUE(exits_.empty());
  QTest::keyClick(combo->view(), Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([combo] { return !combo->view()->isVisible(); }));
  EXPECT_EQ(form_->ActiveControl(), cbx);
  EXPECT_TRUE(RecordIsTrue(*form_));
}

TEST_F(FocusTest, TabSkipsAFocusableControlWhoseTabStopIsFalse) {
  TEdit* skipped = Edit("edtC");
  skipped->SetTabStop(false);
  ASSERT_TRUE(skipped->CanFocus());
  ASSERT_EQ(QApplication::focusWidget(), Edit("edtB")->Handle());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(form_->ActiveControl(), Control("cbx"));
  EXPECT_TRUE(RecordIsTrue(*form_));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), Edit("edtB")->Handle());
}

TEST_F(FocusTest, APressSentByCodeIsNoClick) {
  QWidget* target = Edit("edtA")->Handle();
  const QPointF at(5, 5);
  QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &press);  // not spontaneous, unlike the pupil's
  QApplication::sendEvent(target, &release);
  EXPECT_TRUE(exits_.empty());
  EXPECT_TRUE(RecordIsTrue(*form_));
}

// ---- the error report ---------------------------------------------------------------

// The message gets a period only when its last byte is above '.': '!' and
// '-' are below it, '/' and every letter and digit above.
TEST_F(FocusTest, EscapedErrorIsReportedWithTheTitleAndStopIconAndTheMoveCancelled) {
  struct TCase {
    std::function<void()> Raise;
    QString Text;
  };
  const std::vector<TCase> cases = {
      {[] { throw Exception("abc"); }, "abc."},
      {[] { throw Exception("ends."); }, "ends."},
      {[] { throw Exception("x!"); }, "x!"},
      {[] { throw Exception("a-"); }, "a-"},
      {[] { throw Exception("a/"); }, "a/."},
      {[] { throw Exception("value 5"); }, "value 5."},
      {[] { throw Exception("caf\xC3\xA9"); }, QString::fromUtf8("caf\xC3\xA9.")},
      {[] { throw Exception(""); }, ""},
      {[] { throw std::runtime_error("plain"); }, "plain."},
      {[] { throw 42; }, "Unknown error."},
  };
  TEdit* box = Edit("edtB");
  ModalBoxes boxes;
  std::vector<QString> icons;
  boxes.onBox = [&icons](QWidget* shown) { icons.push_back(shown->property("icon").toString()); };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text.toStdString());
    boxes.clear();
    icons.clear();
    exits_.clear();
    onExit_ = [&c](TEdit*) { c.Raise(); };
    EXPECT_NO_THROW(QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab));
    ASSERT_EQ(exits_.size(), 1U);
    ASSERT_EQ(boxes.seen().size(), 1U);
    EXPECT_EQ(boxes.seen()[0].text, c.Text);
    EXPECT_EQ(boxes.seen()[0].caption, QString::fromStdString(Application->Title()));
    EXPECT_EQ(icons, std::vector<QString>{"stop"});
    EXPECT_EQ(QApplication::focusWidget(), box->Handle());
    EXPECT_EQ(box->SelText(), box->Text());
  }
}

}  // namespace
