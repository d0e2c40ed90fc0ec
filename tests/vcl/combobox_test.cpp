// SPDX-License-Identifier: GPL-3.0-or-later
// The mode box's rules: what each keystroke does to its text, selection and
// item, and which of them raise OnChange with which index.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "modal_boxes.h"
#include "rtl/sysutils.h"
#include "test_form.h"
#include "vcl/combobox.h"

namespace {

const TSmallForm kForm{.Name = "frmCombo",
                       .ActiveControl = "edtA",
                       .Boxes = {{"edtA", "", 60}},
                       .Items = {"Multiplication", "Addition", "Subtraction"},
                       .ReportsChange = true};

// Any index other than one of the three items: what the box reports then is
// the toolkit's, and only "no valid item" matters.
constexpr int kNoItem = -100;

class ComboTest : public testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TTestForm>(kForm.Description(), kForm.Fields());
    form_->Methods["cbxChange"] = [this](TObject* sender) {
      EXPECT_EQ(sender, combo());
      changes_.push_back(combo()->ItemIndex());
      if (onChange_) onChange_();
    };
    form_->Load();
    form_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_->Handle()));
  }
  void TearDown() override { form_.reset(); }

  [[nodiscard]] TComboBox* combo() const { return form_->Get<TComboBox>("cbx"); }
  [[nodiscard]] QComboBox* widget() const { return static_cast<QComboBox*>(combo()->Handle()); }
  [[nodiscard]] QLineEdit* edit() const { return widget()->lineEdit(); }

  // Sends a wheel notch over the box the way the window system does.
  void wheel(int angle) {
    const QPointF at(10, 10);
    QWheelEvent event(at, widget()->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(widget(), &event);
  }

  std::vector<int> changes_;
  std::function<void()> onChange_;
  std::unique_ptr<TTestForm> form_;
};

// Matches an index seen against an expected one, kNoItem standing for any
// index that selects none of the three items.
bool IndexMatches(int expected, int actual) {
  return expected == kNoItem ? actual < 0 || actual > 2 : expected == actual;
}

struct TKeyCase {  // NOLINT(clang-analyzer-optin.performance.Padding): read as a table
  const char* Name;
  // Before the keys: the item selected by code, then the text and selection.
  int Index;
  const char* Text;
  int SelStart;   // the caret when SelLength is 0
  int SelLength;  // -1: to the end of the text
  // The keys: the characters typed, then one more key if not Key_unknown.
  const char* Typed;
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  const char* Clipboard;
  // After them.
  const char* ExpectText;
  const char* ExpectSelected;  // nullptr: the toolkit's choice
  int ExpectIndex;
  std::vector<int> ExpectChanges;  // the index seen inside each OnChange
};

void PrintTo(const TKeyCase& c, std::ostream* out) { *out << c.Name; }

class ComboKeyTest : public ComboTest, public testing::WithParamInterface<TKeyCase> {};

TEST_P(ComboKeyTest, KeystrokeGivesTextSelectionIndexAndChanges) {
  const TKeyCase& c = GetParam();
  combo()->SetFocus();
  ASSERT_EQ(QApplication::focusWidget(), widget());
  combo()->SetItemIndex(c.Index);
  if (edit()->text() != c.Text) edit()->setText(c.Text);
  const int length =
      c.SelLength < 0 ? static_cast<int>(edit()->text().size()) - c.SelStart : c.SelLength;
  if (length > 0)
    edit()->setSelection(c.SelStart, length);
  else
    edit()->setCursorPosition(c.SelStart);
  if (c.Clipboard != nullptr) QApplication::clipboard()->setText(c.Clipboard);
  ASSERT_TRUE(changes_.empty()) << "setting up raised a change";

  QTest::keyClicks(QApplication::focusWidget(), c.Typed);
  if (c.Key != Qt::Key_unknown) QTest::keyClick(QApplication::focusWidget(), c.Key, c.Modifiers);

  EXPECT_EQ(edit()->text(), c.ExpectText);
  if (c.ExpectSelected != nullptr) {
    EXPECT_EQ(edit()->selectedText(), c.ExpectSelected);
  }
  EXPECT_PRED2(IndexMatches, c.ExpectIndex, combo()->ItemIndex());
  ASSERT_EQ(changes_.size(), c.ExpectChanges.size());
  for (std::size_t i = 0; i < changes_.size(); ++i)
    EXPECT_PRED2(IndexMatches, c.ExpectChanges[i], changes_[i]) << "change " << i;
  EXPECT_EQ(QApplication::focusWidget(), widget());
}

constexpr Qt::Key kNoKey = Qt::Key_unknown;
constexpr Qt::KeyboardModifiers kPlain = Qt::NoModifier;

const TKeyCase kKeyCases[] = {
    // Typed characters: the candidate is the text before the selection plus
    // the character, matched against the items' beginnings ignoring case.
    {"LetterCompletesItem",
     -1,
     "",
     0,
     0,
     "m",
     kNoKey,
     kPlain,
     nullptr,  //
     "Multiplication",
     "ultiplication",
     0,
     {0}},
    {"CapitalMatchesToo",
     -1,
     "",
     0,
     0,
     "A",
     kNoKey,
     kPlain,
     nullptr,  //
     "Addition",
     "ddition",
     1,
     {1}},
    {"SecondLetterOfSameItemRaisesOnce",
     -1,
     "",
     0,
     0,
     "su",
     kNoKey,
     kPlain,
     nullptr,
     "Subtraction",
     "btraction",
     2,
     {2}},
    {"CapitalsThreeLetters",
     -1,
     "",
     0,
     0,
     "SUB",
     kNoKey,
     kPlain,
     nullptr,  //
     "Subtraction",
     "traction",
     2,
     {2}},
    {"WholeTextSelectedIsReplaced",
     0,
     "Multiplication",
     0,
     -1,
     "a",
     kNoKey,
     kPlain,
     nullptr,
     "Addition",
     "ddition",
     1,
     {1}},
    {"AlreadySelectedItemRaisesNothing",
     0,
     "Multiplication",
     1,
     -1,
     "u",
     kNoKey,
     kPlain,
     nullptr,
     "Multiplication",
     "ltiplication",
     0,
     {}},
    {"TextWithoutSelectionPlusCharacter",
     -1,
     "Su",
     2,
     0,
     "b",
     kNoKey,
     kPlain,
     nullptr,
     "Subtraction",
     "traction",
     2,
     {2}},
    {"AnotherItemFromTheSameStart",
     1,
     "Addition",
     0,
     -1,
     "s",
     kNoKey,
     kPlain,
     nullptr,
     "Subtraction",
     "ubtraction",
     2,
     {2}},
    // A character that begins no item is inserted as typed.
    {"LetterBeginningNoItem",
     -1,
     "",
     0,
     0,
     "z",
     kNoKey,
     kPlain,
     nullptr,  //
     "z",
     "",
     kNoItem,
     {kNoItem}},
    {"EachUnmatchedCharacterRaises",
     -1,
     "",
     0,
     0,
     "zq",
     kNoKey,
     kPlain,
     nullptr,  //
     "zq",
     "",
     kNoItem,
     {kNoItem, kNoItem}},
    {"UnmatchedReplacesCompletedTail",
     2,
     "Subtraction",
     2,
     -1,
     "x",
     kNoKey,
     kPlain,
     nullptr,
     "Sux",
     "",
     kNoItem,
     {kNoItem}},
    {"BlankBeginsNoItem",
     0,
     "Multiplication",
     0,
     -1,
     " ",
     kNoKey,
     kPlain,
     nullptr,  //
     " ",
     "",
     kNoItem,
     {kNoItem}},
    // Backspace always raises, with no item selected.
    {"BackspaceOnWholeText",
     0,
     "Multiplication",
     0,
     -1,
     "",
     Qt::Key_Backspace,
     kPlain,
     nullptr,
     "",
     "",
     -1,
     {-1}},
    {"BackspaceOnCompletedTail",
     0,
     "Multiplication",
     1,
     -1,
     "",
     Qt::Key_Backspace,
     kPlain,
     nullptr,
     "M",
     "",
     -1,
     {-1}},
    {"BackspaceBeforeCaret",
     1,
     "Addition",
     8,
     0,
     "",
     Qt::Key_Backspace,
     kPlain,
     nullptr,
     "Additio",
     "",
     -1,
     {-1}},
    {"BackspaceOnEmptyText",
     -1,
     "",
     0,
     0,
     "",
     Qt::Key_Backspace,
     kPlain,
     nullptr,  //
     "",
     "",
     -1,
     {-1}},
    {"BackspaceAfterCompletion",
     -1,
     "",
     0,
     0,
     "a",
     Qt::Key_Backspace,
     kPlain,
     nullptr,  //
     "A",
     "",
     -1,
     {1, -1}},
    // Other edits raise a change.
    {"Delete",
     1,
     "Addition",
     0,
     0,
     "",
     Qt::Key_Delete,
     kPlain,
     nullptr,  //
     "ddition",
     "",
     kNoItem,
     {kNoItem}},
    {"Cut",
     1,
     "Addition",
     0,
     -1,
     "",
     Qt::Key_X,
     Qt::ControlModifier,
     nullptr,  //
     "",
     "",
     kNoItem,
     {kNoItem}},
    {"Paste",
     -1,
     "",
     0,
     0,
     "",
     Qt::Key_V,
     Qt::ControlModifier,
     "Sub",  //
     "Sub",
     "",
     kNoItem,
     {kNoItem}},
    // The arrow keys move the item selection.
    {"DownSelectsNextItem",
     0,
     "Multiplication",
     0,
     -1,
     "",
     Qt::Key_Down,
     kPlain,
     nullptr,
     "Addition",
     nullptr,
     1,
     {1}},
    {"UpSelectsPreviousItem",
     2,
     "Subtraction",
     0,
     -1,
     "",
     Qt::Key_Up,
     kPlain,
     nullptr,
     "Addition",
     nullptr,
     1,
     {1}},
    {"DownFromNoItemSelectsTheFirst",
     -1,
     "",
     0,
     0,
     "",
     Qt::Key_Down,
     kPlain,
     nullptr,
     "Multiplication",
     nullptr,
     0,
     {0}},
    {"UpAtTheFirstItemMovesNothing",
     0,
     "Multiplication",
     0,
     -1,
     "",
     Qt::Key_Up,
     kPlain,
     nullptr,
     "Multiplication",
     nullptr,
     0,
     {}},
};

INSTANTIATE_TEST_SUITE_P(Keys, ComboKeyTest, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<TKeyCase>& info) {
                           return std::string(info.param.Name);
                         });

TEST_F(ComboTest, SelectionByCodeRaisesNothing) {
  const std::vector<std::pair<int, QString>> selections = {
      {0, "Multiplication"}, {2, "Subtraction"}, {-1, ""}, {1, "Addition"}};
  for (const bool focused : {false, true}) {
    if (focused) combo()->SetFocus();
    for (const auto& [index, text] : selections) {
      combo()->SetItemIndex(index);
      EXPECT_EQ(combo()->ItemIndex(), index);
      EXPECT_EQ(edit()->text(), text);
    }
  }
  EXPECT_TRUE(changes_.empty());
}

TEST_F(ComboTest, WheelOverUnfocusedBoxChangesNothing) {
  combo()->SetItemIndex(1);
  TWinControl* box = form_->Get<TEdit>("edtA");
  ASSERT_EQ(QApplication::focusWidget(), box->Handle());
  wheel(-120);
  wheel(120);
  EXPECT_EQ(combo()->ItemIndex(), 1);
  EXPECT_TRUE(changes_.empty());
  EXPECT_EQ(QApplication::focusWidget(), box->Handle());

  // The same notch over the focused box moves the selection, as the arrows do.
  combo()->SetFocus();
  wheel(-120);
  EXPECT_EQ(combo()->ItemIndex(), 2);
  EXPECT_EQ(changes_, std::vector<int>{2});
}

TEST_F(ComboTest, PickFromTheListRaisesWithTheItem) {
  combo()->SetFocus();
  combo()->SetItemIndex(0);
  widget()->showPopup();
  QAbstractItemView* list = widget()->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  const QRect item = list->visualRect(list->model()->index(2, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
  EXPECT_EQ(combo()->ItemIndex(), 2);
  EXPECT_EQ(changes_, std::vector<int>{2});
  EXPECT_EQ(edit()->text(), "Subtraction");
}

// The toolkit selects the item equal to the text when editing finishes;
// here the item stays what the edit made it, and nothing more is raised.
TEST_F(ComboTest, EditEqualToAnItemStaysUnselectedOnEnterAndLeaving) {
  combo()->SetFocus();
  combo()->SetItemIndex(0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
  ASSERT_EQ(edit()->text(), "Multiplication");
  ASSERT_EQ(changes_, std::vector<int>{-1});
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(combo()->ItemIndex(), -1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form_->Get<TEdit>("edtA")->Handle());
  EXPECT_EQ(combo()->ItemIndex(), -1);
  EXPECT_EQ(edit()->text(), "Multiplication");
  EXPECT_EQ(changes_, std::vector<int>{-1});
}

// In the open list the arrow keys pick at once, and the list stays open
// while the focus stays; the pointer passing over an item picks nothing.
TEST_F(ComboTest, ArrowsInTheOpenListPickThePointerDoesNot) {
  combo()->SetFocus();
  combo()->SetItemIndex(0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
  QAbstractItemView* list = widget()->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  QTest::mouseMove(list->viewport(), list->visualRect(list->model()->index(2, 0)).center());
  EXPECT_EQ(list->currentIndex().row(), 2) << "the pointer highlights the item";
  EXPECT_TRUE(changes_.empty());
  list->setCurrentIndex(list->model()->index(0, 0));  // back where the pointer found it
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(changes_, std::vector<int>{1});
  EXPECT_EQ(edit()->text(), "Addition");
  EXPECT_TRUE(list->isVisible());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // past the last: nothing
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(changes_, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(combo()->ItemIndex(), 1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), widget());
  EXPECT_EQ(edit()->selectedText(), "Addition");
  EXPECT_EQ(changes_, (std::vector<int>{1, 2, 1}));
}

// A handler that moves the focus away closes the list; the box left shows
// no selection.
TEST_F(ComboTest, FocusMovedByThePickClosesTheList) {
  combo()->SetFocus();
  combo()->SetItemIndex(0);
  onChange_ = [this] { form_->Get<TEdit>("edtA")->SetFocus(); };
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
  QAbstractItemView* list = widget()->view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(changes_, std::vector<int>{1});
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), form_->Get<TEdit>("edtA")->Handle());
  EXPECT_EQ(edit()->text(), "Addition");
  EXPECT_EQ(edit()->selectedText(), "");
}

TEST_F(ComboTest, ErrorInTheChangeHandlerIsReported) {
  combo()->SetFocus();
  onChange_ = [] { throw Exception("No such mode"); };
  ModalBoxes boxes;
  EXPECT_NO_THROW(QTest::keyClicks(QApplication::focusWidget(), "a"));
  ASSERT_EQ(boxes.seen().size(), 1U);
  EXPECT_EQ(boxes.seen()[0].text, "No such mode.");
  EXPECT_EQ(boxes.seen()[0].caption, QString::fromStdString(Application->Title()));
  EXPECT_EQ(edit()->text(), "Addition");
}

}  // namespace
