// SPDX-License-Identifier: GPL-3.0-or-later
// The pupil at the keyboard and mouse: real key presses and clicks on the
// window, real message boxes read and closed as a pupil closes them.
#include <QAbstractItemView>
#include <QClipboard>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "drill/rndmstrs.h"
#include "gwmain_fixture.h"
#include "rtl/random.h"

namespace {

const QColor kMultiplicationColour = ColourOf(dmMultiplication);
const QColor kAdditionColour = ColourOf(dmAddition);

// What the window shows for a mode, as the mode table gives it.
QString CaptionOf(TDrillMode mode) { return ToQString(ModeInfo(mode).Caption); }
// Expected symbols and captions are read from the mode table, so a reworded entry changes both
// sides of the comparison: the tests prove that the window follows the table, not what the table
// says.
QString SymbolOf(TDrillMode mode) { return ToQString(ModeInfo(mode).Symbol); }

// The items' full texts. A scenario compares them with the selected text of the mode box, so
// focusIsIn(kModeBox, kMultiplication) also checks that the whole item is selected on entry, which
// lets one typed letter replace it.
const QString kMultiplication = ToQString(ItemOf(dmMultiplication));
const QString kAddition = ToQString(ItemOf(dmAddition));
const QString kSubtraction = ToQString(ItemOf(dmSubtraction));

// Stand-ins in an expected box, filled in when the box is compared.
const QString kAnyPraise = "<one of the praise texts>";
// Beyond standing for the title, this caption marks a box as an error report: Plays then expects
// the stop icon instead of the information icon.
const QString kApplicationTitle = "<the application title>";

// The praise is drawn at random, so a test can only ask whether a text is one of the table's. The
// match is on the whole text: a praise cut short or with something added does not count.
bool IsPraise(const QString& text) {
  return std::any_of(PraiseStrings.begin(), PraiseStrings.end(),
                     [&](std::string_view praise) { return text == ToQString(praise); });
}

// What every message box must be while it is open: modal, centred on the
// screen, one default OK, and its whole text on show (wrapped at half the
// screen's width when it is longer).
void ExpectLooksLikeAMessageBox(QWidget* box) {
  EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
  const QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
  // A fatal check, because the next lines index the list: with no button, buttons[0] would read
  // past its end.
  ASSERT_EQ(buttons.size(), 1);
  EXPECT_EQ(buttons[0]->text(), "OK");
  EXPECT_TRUE(buttons[0]->isDefault());
  const QRect screen = box->screen()->availableGeometry();
  // The frame is measured, title bar included. QRect::center() rounds to whole pixels, so a
  // centred box can be off by one: on a screen 1920 wide the centre is 959, and a box 401 wide
  // placed at 760 has its centre at 960.
  const QPoint offCentre = box->frameGeometry().center() - screen.center();
  EXPECT_LE(std::abs(offCentre.x()), 1) << "not centred on the screen";
  EXPECT_LE(std::abs(offCentre.y()), 1) << "not centred on the screen";
  const auto* message = box->findChild<QLabel*>("message");
  ASSERT_NE(message, nullptr);
  // The width the text would take on a single line. It decides which of the two looks below
  // applies: with 1920 pixels available, a message of 1000 must wrap at 960 or less, and one of
  // 300 must fit on its line.
  const int advance = QFontMetrics(message->font()).horizontalAdvance(message->text());
  if (advance > screen.width() / 2) {
    EXPECT_TRUE(message->wordWrap());
    EXPECT_LE(message->width(), screen.width() / 2);
    // heightForWidth gives the height the wrapped text needs at the label's present width; a lower
    // label would hide its last lines.
    EXPECT_GE(message->height(), message->heightForWidth(message->width())) << "text cut off";
  } else {
    // contentsRect leaves out the label's margins, so the text is compared with the room it really
    // has.
    EXPECT_GE(message->contentsRect().width(), advance) << "text cut off";
  }
}

// One thing the pupil does, or a look at the focus halfway through.
struct Step {
  // Each kind reads only some of the fields below: Click takes place and point; ClickControl, Type
  // and Paste take text; ClickListItem takes item; Press takes key and modifiers; FocusIsIn takes
  // place and text; ListIsOpen takes item as 1 or 0. SwitchAway and CloseWindow take none. A new
  // kind needs a case in PupilScenarioTest::play.
  enum Kind {
    Click,
    ClickControl,
    ClickListItem,
    Type,
    Press,
    Paste,
    SwitchAway,
    CloseWindow,
    FocusIsIn,
    ListIsOpen
  } kind = Click;
  Place place{};
  QString text{};  // typed, a control's name, or the selected text expected
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  int item = -1;
  // Measured from the control's own top-left corner, not the window's.
  QPoint point{5, 5};
};
// The point matters where the caret is checked: {14, 10} is meant to land inside a text of three
// digits, while the default lies near the left edge.
Step clickOn(Place place, QPoint point = {5, 5}) {
  return {.kind = Step::Click, .place = place, .point = point};
}
// A click on a control that is not a box: a panel, a label, the header.
Step clickOnControl(const QString& name) { return {.kind = Step::ClickControl, .text = name}; }
// A click on an item of the mode box's open list.
Step clickListItem(int index) { return {.kind = Step::ClickListItem, .item = index}; }
Step typed(const QString& text) { return {.kind = Step::Type, .text = text}; }
// Shift+Tab is written as press(Qt::Key_Backtab), the key Qt gives that combination, and needs no
// modifier here.
Step press(Qt::Key key) { return {.kind = Step::Press, .key = key}; }
Step pressWith(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  return {.kind = Step::Press, .key = key, .modifiers = modifiers};
}
// Ctrl+V with the text on the clipboard.
Step pasted(const QString& text) { return {.kind = Step::Paste, .text = text}; }
// A look at the mode box's list halfway through: open or closed.
Step listIsOpen(bool open) { return {.kind = Step::ListIsOpen, .item = open ? 1 : 0}; }
// To another application's window and back.
Step switchAwayAndBack() { return {.kind = Step::SwitchAway}; }
Step closeWindow() { return {.kind = Step::CloseWindow}; }
// Does nothing to the window. An empty `selected` means that no text is selected, which holds both
// for an empty box and for a text with only a caret in it.
Step focusIsIn(Place place, const QString& selected) {
  return {.kind = Step::FocusIsIn, .place = place, .text = selected};
}

// A message box as the pupil sees it, and the control whose handler raised
// it (the box being left, or the mode box).
struct Expected {
  Place from;
  QString caption;
  QString text;
};
Expected praiseFrom(Place from) { return {from, "Information", kAnyPraise}; }
Expected tryAgainFrom(Place from) { return {from, "Information", "Please try again."}; }
// The text is quoted exactly as typed, blanks included: three blanks give "'   ' is not a valid
// integer value."
Expected notAnInteger(Place from, const QString& typed) {
  return {from, kApplicationTitle, "'" + typed + "' is not a valid integer value."};
}
Expected unknownMode() {
  return {kModeBox, "Information",
          "If you C this message (at run time, that is), call your congressman!"};
}

// The three keys go through closeKey to ModalBoxes; ClickOnOk is carried out by the callback that
// watch installs. Scenarios vary it so that each way of closing a box is tried with different
// handlers.
enum class Closer { Enter, Esc, Space, ClickOnOk };

// The defaults describe a window just opened, so a row of the table names only what its steps
// change. Whatever is left out is still checked: no `boxes` means that no message box may appear,
// and no `texts` that all hundred boxes must be empty.
struct Scenario {
  std::string name{};
  Closer closer = Closer::Enter;
  std::vector<Step> steps{};
  std::vector<Expected> boxes{};
  Place focus{};  // kNowhere: the window is gone
  QString selected{};
  // Set this only when the last Click step is on the box that ends up focused and its point falls
  // strictly between two characters of the text; Plays checks both conditions.
  bool caretWhereClicked = false;                   // in the box of the last click
  std::vector<std::pair<Place, QString>> texts{};   // every other box is empty
  std::vector<std::pair<Place, QColor>> colours{};  // every other box is clWindow
  TDrillMode mode = dmMultiplication;
  QString symbol = "X";
  // The caption the window has before a mode is picked. Once Multiplication is picked again after
  // another mode, a scenario expects CaptionOf(dmMultiplication) instead.
  QString caption = ToQString(kStoredCaption);
};

// GoogleTest finds this by argument lookup when it describes a parameter; without it a failure
// would print the bytes of the struct.
void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

// Steps start with the focus in box (0, 0). Tab runs along a row, then to the next row; after (9,
// 9) comes the mode box and then (0, 0) again, and Shift+Tab runs the other way. A picked mode, or
// a text that names none, empties the grid and its colours and puts the focus in (0, 0), which is
// why typing can go on at once after such a step.
std::vector<Scenario> Scenarios() {
  // Two rows traced. In the first, 16 is right at (4, 4) and the click on (3, 4) leaves it, giving
  // a praise; 12 and Tab give a second one and move on to (4, 4), whose 16 is then selected. In
  // subtraction, box (0, 1) expects 0 - 1 = -1: "1" is refused, and since the refused text stays
  // selected, "$FFFFFFFF" replaces it and passes, being -1 as a 32-bit hexadecimal number.
  std::vector<Scenario> table = {
      {.name = "TypicalEventRightAnswerByTab",
       .steps = {clickOn({4, 4}), typed("16"), clickOn({3, 4}), typed("12"), press(Qt::Key_Tab)},
       .boxes = {praiseFrom({4, 4}), praiseFrom({3, 4})},
       .focus = {4, 4},
       .selected = "16",
       .texts = {{{4, 4}, "16"}, {{3, 4}, "12"}},
       .colours = {{{4, 4}, kMultiplicationColour}, {{3, 4}, kMultiplicationColour}}},
      {.name = "RightAnswerByShiftTabGoesToThePreviousBox",
       .closer = Closer::Space,
       .steps = {clickOn({5, 5}), typed("25"), press(Qt::Key_Backtab)},
       .boxes = {praiseFrom({5, 5})},
       .focus = {4, 5},
       .texts = {{{5, 5}, "25"}},
       .colours = {{{5, 5}, kMultiplicationColour}}},
      {.name = "EmptyBoxIsPassedOver",
       .steps = {press(Qt::Key_Tab), focusIsIn({1, 0}, ""), clickOn({5, 5})},
       .focus = {5, 5}},
      {.name = "WrongAnswerByTabKeepsTheFocusWithTheTextSelected",
       .closer = Closer::ClickOnOk,
       .steps = {clickOn({3, 4}), typed("13"), press(Qt::Key_Tab)},
       .boxes = {tryAgainFrom({3, 4})},
       .focus = {3, 4},
       .selected = "13",
       .texts = {{{3, 4}, "13"}}},
      {.name = "BlanksOnlyAreNoInteger",
       .closer = Closer::Esc,
       .steps = {typed("   "), press(Qt::Key_Tab)},
       .boxes = {notAnInteger({0, 0}, "   ")},
       .focus = {0, 0},
       .selected = "   ",
       .texts = {{{0, 0}, "   "}}},
      {.name = "AbcIsReportedWithThePeriodAndStaysSelected",
       .closer = Closer::Space,
       .steps = {clickOn({2, 7}), typed("abc"), press(Qt::Key_Tab)},
       .boxes = {notAnInteger({2, 7}, "abc")},
       .focus = {2, 7},
       .selected = "abc",
       .texts = {{{2, 7}, "abc"}}},
      {.name = "AbcLeftByClickKeepsTheFocus",
       .closer = Closer::Enter,
       .steps = {typed("abc"), clickOn({5, 5}, {20, 10})},
       .boxes = {notAnInteger({0, 0}, "abc")},
       .focus = {0, 0},
       .selected = "abc",
       .texts = {{{0, 0}, "abc"}}},
      {.name = "RightAnswerInTheLastBoxGoesOnToTheModeBoxThenToTheFirst",
       .steps = {clickOn({9, 9}), typed("81"), press(Qt::Key_Tab),
                 focusIsIn(kModeBox, kMultiplication), press(Qt::Key_Tab)},
       .boxes = {praiseFrom({9, 9})},
       .focus = {0, 0},
       .texts = {{{9, 9}, "81"}},
       .colours = {{{9, 9}, kMultiplicationColour}}},
      {.name = "RightAnswerLeftByClickPutsTheCaretWhereClicked",
       .closer = Closer::ClickOnOk,
       .steps = {clickOn({5, 5}), typed("025"), clickOn({0, 0}), typed("0"),
                 clickOn({5, 5}, {14, 10})},
       .boxes = {praiseFrom({5, 5}), praiseFrom({0, 0})},
       .focus = {5, 5},
       .caretWhereClicked = true,
       .texts = {{{5, 5}, "025"}, {{0, 0}, "0"}},
       .colours = {{{5, 5}, kMultiplicationColour}, {{0, 0}, kMultiplicationColour}}},
      {.name = "WrongAnswerLeftByClickKeepsTheFocus",
       .closer = Closer::Esc,
       .steps = {typed("5"), clickOn({5, 5}, {20, 10})},
       .boxes = {tryAgainFrom({0, 0})},
       .focus = {0, 0},
       .selected = "5",
       .texts = {{{0, 0}, "5"}}},
      {.name = "RightAnswerLeftByClickOnTheModeBox",
       .steps = {clickOn({7, 1}), typed("7"), clickOn(kModeBox)},
       .boxes = {praiseFrom({7, 1})},
       .focus = kModeBox,
       .texts = {{{7, 1}, "7"}},
       .colours = {{{7, 1}, kMultiplicationColour}}},
      {.name = "WrongAnswerLeftByClickOnTheModeBoxKeepsTheFocus",
       .closer = Closer::Space,
       .steps = {clickOn({3, 3}), typed("10"), clickOn(kModeBox)},
       .boxes = {tryAgainFrom({3, 3})},
       .focus = {3, 3},
       .selected = "10",
       .texts = {{{3, 3}, "10"}}},
      {.name = "EmptiedColouredBoxIsNotCheckedAndKeepsItsColour",
       .steps = {typed("0"), press(Qt::Key_Tab), press(Qt::Key_Backtab), focusIsIn({0, 0}, "0"),
                 press(Qt::Key_Backspace), press(Qt::Key_Tab)},
       .boxes = {praiseFrom({0, 0})},
       .focus = {1, 0},
       .colours = {{{0, 0}, kMultiplicationColour}}},
      {.name = "LeavingARightAnswerAgainPraisesAgain",
       .closer = Closer::Esc,
       .steps = {typed("0"), press(Qt::Key_Tab), press(Qt::Key_Backtab), press(Qt::Key_Tab)},
       .boxes = {praiseFrom({0, 0}), praiseFrom({0, 0})},
       .focus = {1, 0},
       .texts = {{{0, 0}, "0"}},
       .colours = {{{0, 0}, kMultiplicationColour}}},
      {.name = "TypingAIntoTheSelectedModeTextSwitchesToAddition",
       .steps = {typed("0"), clickOn({9, 9}), typed("81"), press(Qt::Key_Tab),
                 focusIsIn(kModeBox, kMultiplication), typed("a"), focusIsIn({0, 0}, ""),
                 typed("0"), press(Qt::Key_Tab)},
       .boxes = {praiseFrom({0, 0}), praiseFrom({9, 9}), praiseFrom({0, 0})},
       .focus = {1, 0},
       .texts = {{{0, 0}, "0"}},
       .colours = {{{0, 0}, kAdditionColour}},
       .mode = dmAddition,
       .symbol = SymbolOf(dmAddition),
       .caption = CaptionOf(dmAddition)},
      {.name = "ShiftTabPastAWrongAnswerIsRefusedThenTypingASwitches",
       .closer = Closer::Esc,
       .steps = {typed("7"), press(Qt::Key_Backtab), focusIsIn({0, 0}, "7"),
                 press(Qt::Key_Backspace), press(Qt::Key_Backtab),
                 focusIsIn(kModeBox, kMultiplication), typed("a")},
       .boxes = {tryAgainFrom({0, 0})},
       .focus = {0, 0},
       .mode = dmAddition,
       .symbol = SymbolOf(dmAddition),
       .caption = CaptionOf(dmAddition)},
      {.name = "BackspaceInTheModeBoxSaysUnknownModeAndEmptiesTheGrid",
       .closer = Closer::Esc,
       .steps = {typed("0"), press(Qt::Key_Tab), press(Qt::Key_Backtab), press(Qt::Key_Backtab),
                 focusIsIn(kModeBox, kMultiplication), press(Qt::Key_Backspace)},
       .boxes = {praiseFrom({0, 0}), praiseFrom({0, 0}), unknownMode()},
       .focus = {0, 0}},
      {.name = "ClosingTheWindowWithAWrongEntryShowsNothing",
       .steps = {typed("7"), closeWindow()},
       .focus = kNowhere,
       .texts = {{{0, 0}, "7"}}},
      {.name = "ClosingTheWindowWithAnUnreadableEntryShowsNothing",
       .steps = {clickOn({6, 6}), typed("abc"), closeWindow()},
       .focus = kNowhere,
       .texts = {{{6, 6}, "abc"}}},
      {.name = "SubtractionExpectsMinusTheRowInColumnZero",
       .closer = Closer::Space,
       .steps = {press(Qt::Key_Backtab), typed("s"), focusIsIn({0, 0}, ""), clickOn({0, 1}),
                 typed("1"), press(Qt::Key_Tab), focusIsIn({0, 1}, "1"), typed("$FFFFFFFF"),
                 press(Qt::Key_Tab), clickOn({1, 0}), typed("1"), press(Qt::Key_Tab)},
       .boxes = {tryAgainFrom({0, 1}), praiseFrom({0, 1}), praiseFrom({1, 0})},
       .focus = {2, 0},
       .texts = {{{0, 1}, "$FFFFFFFF"}, {{1, 0}, "1"}},
       .colours = {{{0, 1}, ColourOf(dmSubtraction)}, {{1, 0}, ColourOf(dmSubtraction)}},
       .mode = dmSubtraction,
       .symbol = SymbolOf(dmSubtraction),
       .caption = CaptionOf(dmSubtraction)},
      {.name = "DownArrowInTheModeBoxPicksTheNextMode",
       .steps = {press(Qt::Key_Backtab), typed("a"), press(Qt::Key_Backtab),
                 focusIsIn(kModeBox, kAddition), press(Qt::Key_Down)},
       .focus = {0, 0},
       .mode = dmSubtraction,
       .symbol = SymbolOf(dmSubtraction),
       .caption = CaptionOf(dmSubtraction)},
      {.name = "RetypingTheModesFirstLetterOnlyCompletesIt",
       .closer = Closer::Space,
       .steps = {typed("0"), press(Qt::Key_Backtab), focusIsIn(kModeBox, kMultiplication),
                 typed("m")},
       .boxes = {praiseFrom({0, 0})},
       .focus = kModeBox,
       .selected = "ultiplication",
       .texts = {{{0, 0}, "0"}},
       .colours = {{{0, 0}, kMultiplicationColour}}},
      {.name = "ChoosingMultiplicationAgainShowsItsOwnCaption",
       .steps = {press(Qt::Key_Backtab), typed("a"), press(Qt::Key_Backtab),
                 focusIsIn(kModeBox, kAddition), typed("M")},
       .focus = {0, 0},
       .caption = CaptionOf(dmMultiplication)},
      {.name = "ALetterThatBeginsNoModeSaysUnknownMode",
       .closer = Closer::ClickOnOk,
       .steps = {typed("0"), press(Qt::Key_Backtab), typed("x")},
       .boxes = {praiseFrom({0, 0}), unknownMode()},
       .focus = {0, 0}},
      {.name = "DeleteInTheModeBoxSaysUnknownMode",
       .closer = Closer::Esc,
       .steps = {typed("0"), press(Qt::Key_Backtab), press(Qt::Key_Delete)},
       .boxes = {praiseFrom({0, 0}), unknownMode()},
       .focus = {0, 0}},
      {.name = "CutInTheModeBoxSaysUnknownMode",
       .steps = {press(Qt::Key_Backtab), pressWith(Qt::Key_X, Qt::ControlModifier)},
       .boxes = {unknownMode()},
       .focus = {0, 0}},
      {.name = "ALetterTypedAfterAClickInTheModeBoxSaysUnknownMode",
       .closer = Closer::Space,
       .steps = {clickOn(kModeBox, {20, 10}), focusIsIn(kModeBox, ""), typed("a")},
       .boxes = {unknownMode()},
       .focus = {0, 0}},
      {.name = "UpArrowOnTheFirstModeChangesNothing",
       .steps = {typed("0"), press(Qt::Key_Backtab), press(Qt::Key_Up)},
       .boxes = {praiseFrom({0, 0})},
       .focus = kModeBox,
       .selected = kMultiplication,
       .texts = {{{0, 0}, "0"}},
       .colours = {{{0, 0}, kMultiplicationColour}}},
      {.name = "EnterInTheModeBoxChangesNothing",
       .steps = {typed("0"), press(Qt::Key_Backtab), press(Qt::Key_Return)},
       .boxes = {praiseFrom({0, 0})},
       .focus = kModeBox,
       .selected = kMultiplication,
       .texts = {{{0, 0}, "0"}},
       .colours = {{{0, 0}, kMultiplicationColour}}},
      {.name = "PickingAdditionFromTheListWithTheMouse",
       .steps = {press(Qt::Key_Backtab), pressWith(Qt::Key_Down, Qt::AltModifier),
                 clickListItem(1)},
       .focus = {0, 0},
       .mode = dmAddition,
       .symbol = SymbolOf(dmAddition),
       .caption = CaptionOf(dmAddition)},
      // The selection moved by an arrow key in the open list is a change at
      // once; the handler's focus move closes the list.
      {.name = "DownInTheOpenListPicksTheNextModeAtOnce",
       .steps = {press(Qt::Key_Backtab), pressWith(Qt::Key_Down, Qt::AltModifier), listIsOpen(true),
                 press(Qt::Key_Down), listIsOpen(false), focusIsIn({0, 0}, ""),
                 press(Qt::Key_Backtab), press(Qt::Key_F4), listIsOpen(true), press(Qt::Key_Down),
                 listIsOpen(false)},
       .focus = {0, 0},
       .mode = dmSubtraction,
       .symbol = SymbolOf(dmSubtraction),
       .caption = CaptionOf(dmSubtraction)},
      {.name = "UpInTheOpenListPicksThePreviousMode",
       .steps = {press(Qt::Key_Backtab), typed("s"), press(Qt::Key_Backtab), press(Qt::Key_F4),
                 listIsOpen(true), press(Qt::Key_Up), listIsOpen(false)},
       .focus = {0, 0},
       .mode = dmAddition,
       .symbol = SymbolOf(dmAddition),
       .caption = CaptionOf(dmAddition)},
      {.name = "UpInTheOpenListOnTheFirstModeChangesNothing",
       .steps = {typed("0"), press(Qt::Key_Backtab), pressWith(Qt::Key_Down, Qt::AltModifier),
                 press(Qt::Key_Up), listIsOpen(true), press(Qt::Key_Escape), listIsOpen(false)},
       .boxes = {praiseFrom({0, 0})},
       .focus = kModeBox,
       .selected = kMultiplication,
       .texts = {{{0, 0}, "0"}},
       .colours = {{{0, 0}, kMultiplicationColour}}},
      // Leaving the mode box is no change, even when an edit left its text
      // equal to an item.
      {.name = "BackspaceAtTheStartOfTheModeTextSaysUnknownModeOnce",
       .steps = {typed("0"), press(Qt::Key_Backtab), press(Qt::Key_Home), press(Qt::Key_Backspace)},
       .boxes = {praiseFrom({0, 0}), unknownMode()},
       .focus = {0, 0}},
      {.name = "PastingAModeNameSaysUnknownModeOnce",
       .steps = {press(Qt::Key_Backtab), pasted(kSubtraction)},
       .boxes = {unknownMode()},
       .focus = {0, 0}},
      {.name = "PastingAModeNameInLowerCaseSaysUnknownMode",
       .steps = {press(Qt::Key_Backtab), pasted("addition")},
       .boxes = {unknownMode()},
       .focus = {0, 0}},
      {.name = "SwitchingToAnotherWindowAndBackRaisesNoCheck",
       .steps = {clickOn({6, 2}), typed("13"), switchAwayAndBack(), focusIsIn({6, 2}, ""),
                 clickOn({3, 3}), switchAwayAndBack()},
       .boxes = {tryAgainFrom({6, 2})},
       .focus = {6, 2},
       .selected = "13",
       .texts = {{{6, 2}, "13"}}},
      {.name = "ShiftTabFromTheModeBoxRaisesNoCheckAndLeavingAgainPraisesAgain",
       .closer = Closer::Esc,
       .steps = {clickOn({9, 9}), typed("81"), press(Qt::Key_Tab), press(Qt::Key_Backtab),
                 focusIsIn({9, 9}, "81"), press(Qt::Key_Tab), focusIsIn(kModeBox, kMultiplication)},
       .boxes = {praiseFrom({9, 9}), praiseFrom({9, 9})},
       .focus = kModeBox,
       .selected = kMultiplication,
       .texts = {{{9, 9}, "81"}},
       .colours = {{{9, 9}, kMultiplicationColour}}},
      {.name = "AdditionAnswersAreColumnPlusRow",
       .closer = Closer::Space,
       .steps = {press(Qt::Key_Backtab), typed("a"), clickOn({0, 5}), typed("5"),
                 press(Qt::Key_Tab), clickOn({3, 4}), typed("12"), press(Qt::Key_Tab),
                 focusIsIn({3, 4}, "12"), typed("7"), press(Qt::Key_Tab)},
       .boxes = {praiseFrom({0, 5}), tryAgainFrom({3, 4}), praiseFrom({3, 4})},
       .focus = {4, 4},
       .texts = {{{0, 5}, "5"}, {{3, 4}, "7"}},
       .colours = {{{0, 5}, kAdditionColour}, {{3, 4}, kAdditionColour}},
       .mode = dmAddition,
       .symbol = SymbolOf(dmAddition),
       .caption = CaptionOf(dmAddition)},
      {.name = "TextIsReadAsTypedBlanksHexAndAll",
       .closer = Closer::ClickOnOk,
       .steps = {clickOn({3, 4}), typed("12 "), press(Qt::Key_Tab), typed(" 12"),
                 press(Qt::Key_Tab), clickOn({4, 3}), typed("$C"), press(Qt::Key_Tab)},
       .boxes = {notAnInteger({3, 4}, "12 "), praiseFrom({3, 4}), praiseFrom({4, 3})},
       .focus = {5, 3},
       .texts = {{{3, 4}, " 12"}, {{4, 3}, "$C"}},
       .colours = {{{3, 4}, kMultiplicationColour}, {{4, 3}, kMultiplicationColour}}},
      {.name = "ClickingAPanelALabelOrTheHeaderDoesNotLeaveTheBox",
       .steps = {clickOn({2, 2}), typed("7"), clickOnControl("pnl0"), clickOnControl("Panel5"),
                 clickOnControl("hdr"), clickOnControl("Label1"), clickOnControl("lblModeSymbol")},
       .focus = {2, 2},
       .texts = {{{2, 2}, "7"}}},
  };

  // A row of right answers by Tab: one praise per box, in tab order.
  Scenario row{.name = "ARowOfRightAnswersIsPraisedOncePerBoxInTabOrder",
               .closer = Closer::Esc,
               .steps = {clickOn({0, 3})},
               .focus = {0, 4}};
  // Row 3 of the multiplication grid: the answers are 0, 3, 6 and so on up to 27 in column 9. The
  // last Tab goes to (0, 4), the focus given above; that box is empty, so nothing is selected
  // there.
  for (int c = 0; c < 10; ++c) {
    const QString answer = QString::number(c * 3);
    row.steps.push_back(typed(answer));
    row.steps.push_back(press(Qt::Key_Tab));
    // Added in the order of the steps, because Plays compares the boxes one by one: a praise
    // coming from the wrong box fails even when the total is right.
    row.boxes.push_back(praiseFrom({c, 3}));
    row.texts.emplace_back(Place{c, 3}, answer);
    row.colours.emplace_back(Place{c, 3}, kMultiplicationColour);
  }
  table.push_back(row);
  return table;
}

// play acts out the steps while the callback from watch notes the message boxes they raise; both
// leave records in the members below, which Plays reads at the end. GoogleTest makes a new fixture
// object for each test, so the records start empty for each scenario.
class PupilScenarioTest : public MainFormTest, public testing::WithParamInterface<Scenario> {
 protected:
  // Gives the key that ModalBoxes is to press on each box. The switch has no default, so a
  // compiler can warn when a new Closer is not handled.
  Qt::Key closeKey(Closer closer) {
    switch (closer) {
      case Closer::Enter:
        return Qt::Key_Return;
      case Closer::Esc:
        return Qt::Key_Escape;
      case Closer::Space:
        return Qt::Key_Space;
      case Closer::ClickOnOk:
        break;
    }
    return Qt::Key_Shift;  // closes nothing: the click on OK does it
  }

  // Records which control's handler the box came from, closes it by a click
  // on OK where asked, and fails (rather than hangs) on a box that stays.
  void watch(ModalBoxes& boxes, Closer closer) {
    // The callback keeps `this`, so the ModalBoxes must not outlive the fixture; Plays holds it in
    // an inner block. A fatal check in here leaves only the callback, not the test.
    boxes.onBox = [this, closer](QWidget* box) {
      // The callback can meet the same box again while it stays open. The first meeting does not
      // count, since lastBox_ is still another box or null; the 21st repeat makes the counter 21
      // and ends the wait.
      if (box == lastBox_ && ++sameBoxPolls_ > 20) {
        ADD_FAILURE() << "a box did not close";
        // Ends the dialog, so that the step which raised it can return and the failure is
        // reported. The cast needs every watched box to be a QDialog.
        static_cast<QDialog*>(box)->reject();
        return;
      }
      if (box != lastBox_) sameBoxPolls_ = 0;
      lastBox_ = box;
      // Taken while the box is still open. The keyboard focus is then in the box's window, so the
      // form's own active control is asked; once the box closes, the handler may move the focus
      // on. Each call adds an entry, and Plays requires as many entries as boxes seen.
      from_.push_back(placeOf(form().ActiveControl()));
      ExpectLooksLikeAMessageBox(box);
      if (closer == Closer::ClickOnOk) {
        auto* ok = box->findChild<QPushButton*>("ok");
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
      }
    };
  }

  // A fatal check in here returns from this method only, so the caller has to look at
  // HasFatalFailure() before playing the next step.
  void play(const Step& step) {
    switch (step.kind) {
      case Step::Click:
        click(at(step.place), step.point);
        // Remembered for the caret check in Plays. Clicks on named controls or list items are not
        // recorded, as they have no Place.
        lastClick_ = step;
        break;
      case Step::ClickControl: {
        // Null both when no component has the name and when the one found is not a control; the
        // check below then prints the name, so a misspelt step is easy to find.
        auto* control = dynamic_cast<TControl*>(form().FindComponent(step.text.toStdString()));
        ASSERT_NE(control, nullptr) << step.text.toStdString();
        click(control);
        break;
      }
      case Step::ClickListItem: {
        QAbstractItemView* list = static_cast<QComboBox*>(form().cbxMode->Handle())->view();
        // An item has a usable rectangle only while the list is shown, so a step that opens it,
        // such as Alt+Down or F4, must come first.
        ASSERT_TRUE(list->isVisible()) << "the list is not open";
        const QRect item = list->visualRect(list->model()->index(step.item, 0));
        // visualRect answers in the viewport's coordinates, so the click has to go to the viewport
        // and not to the view around it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
        break;
      }
      case Step::Type:
        // Typing has no place of its own: the keys go to the widget with the focus and replace its
        // selected text. A scenario that types after a refusal relies on this.
        type(step.text);
        break;
      case Step::Press:
        key(step.key, step.modifiers);
        break;
      case Step::Paste:
        QApplication::clipboard()->setText(step.text);
        key(Qt::Key_V, Qt::ControlModifier);
        break;
      case Step::SwitchAway: {
        QWidget other;
        other.setWindowTitle("another application");
        other.resize(200, 100);
        other.show();
        other.activateWindow();
        // Waits until the form has really lost the activation. Closing the other window sooner
        // could mean that no switch took place, and the step would prove nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        other.close();
        form().Handle()->activateWindow();
        // The next step sends keys to the focused widget, so the form must be active again before
        // it runs.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form().Handle()));
        break;
      }
      case Step::CloseWindow:
        // Closes the window but keeps the form object: Plays still reads its boxes, mode and
        // captions afterwards, and TearDown deletes it.
        form().Close();
        QTest::qWait(20);  // a box raised by closing would show by now
        break;
      case Step::FocusIsIn:
        // Fatal, because a selection read from the wrong control would say nothing and the steps
        // that follow would type into it.
        ASSERT_EQ(placeOf(focused()), step.place) << "halfway";
        EXPECT_EQ(lineEditOf(focused())->selectedText(), step.text) << "halfway";
        break;
      case Step::ListIsOpen:
        EXPECT_EQ(static_cast<QComboBox*>(form().cbxMode->Handle())->view()->isVisible(),
                  step.item == 1)
            << "the mode box's list, halfway";
        break;
    }
  }

  std::vector<Place> from_;
  Step lastClick_;

 private:
  // A QPointer turns null when its widget is destroyed, so a new box that happens to get the old
  // one's address is not taken for a box that failed to close.
  QPointer<QWidget> lastBox_;
  int sameBoxPolls_ = 0;
};

TEST_P(PupilScenarioTest, Plays) {
  const Scenario& scenario = GetParam();
  // Declared outside the block so that the record outlives the ModalBoxes; the window is examined
  // after the watching has ended.
  std::vector<SeenBox> seen;
  {
    ModalBoxes boxes(closeKey(scenario.closer));
    watch(boxes, scenario.closer);
    for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "step " << i + 1);
      play(scenario.steps[i]);
      // Stops at the first broken step: later ones would act on a window in an unexpected state
      // and bury the real failure under others.
      if (HasFatalFailure()) return;
    }
    seen = boxes.seen();
  }

  // Both sizes are fatal checks because the loop below uses one index for all three lists.
  ASSERT_EQ(seen.size(), scenario.boxes.size()) << "message boxes seen";
  ASSERT_EQ(from_.size(), seen.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "message box " << i + 1);
    const Expected& expected = scenario.boxes[i];
    // The expected caption alone tells the two sorts of box apart: the application's title for an
    // error report, "Information" for everything else.
    const bool report = expected.caption == kApplicationTitle;
    EXPECT_EQ(seen[i].caption,
              report ? QString::fromStdString(Application->Title()) : expected.caption);
    if (expected.text == kAnyPraise)
      EXPECT_TRUE(IsPraise(seen[i].text)) << seen[i].text.toStdString();
    else
      EXPECT_EQ(seen[i].text, expected.text);
    EXPECT_EQ(seen[i].infoIcon, !report) << "information icon, or stop for the error report";
    EXPECT_EQ(from_[i], expected.from);
  }

  // With the window closed there is no focus to look at, only that it is hidden. The grid, mode
  // and captions are still compared below, which shows that closing changed none of them.
  if (scenario.focus == kNowhere) {
    EXPECT_FALSE(form().Handle()->isVisible());
  } else {
    ASSERT_EQ(placeOf(focused()), scenario.focus);
    QLineEdit* edit = lineEditOf(focused());
    EXPECT_EQ(edit->selectedText(), scenario.selected);
    if (scenario.caretWhereClicked) {
      ASSERT_EQ(scenario.focus, lastClick_.place);
      const int caret = edit->cursorPosition();
      // Qt is asked which position lies under the clicked point, so the test does not depend on
      // the width of the font.
      EXPECT_EQ(caret, edit->cursorPositionAt(lastClick_.point));
      // At either end the caret could have come from somewhere other than the click. In "025" only
      // positions 1 and 2 are accepted.
      EXPECT_GT(caret, 0) << "click inside the text, not at an end";
      EXPECT_LT(caret, edit->text().size());
    }
  }

  // Keyed by a pair of numbers, which has the ordering std::map needs. A place listed twice in a
  // scenario would keep its last entry.
  std::map<std::pair<int, int>, QString> texts;
  for (const auto& [place, text] : scenario.texts) texts[{place.column, place.row}] = text;
  std::map<std::pair<int, int>, QColor> colours;
  for (const auto& [place, colour] : scenario.colours) colours[{place.column, place.row}] = colour;
  // The application's own base colour is what an uncoloured box must show, so the check holds
  // under any colour scheme.
  const QColor window = QApplication::palette().color(QPalette::Base);
  // Goes through the whole grid and not just the listed boxes, so a text or colour left behind in
  // the wrong box is caught.
  for (int c = 0; c < 10; ++c) {
    for (int r = 0; r < 10; ++r) {
      SCOPED_TRACE(testing::Message() << "column " << c << ", row " << r);
      TEdit* edit = box(c, r);
      const auto text = texts.find({c, r});
      EXPECT_EQ(lineEdit(edit)->text(), text != texts.end() ? text->second : QString());
      const auto colour = colours.find({c, r});
      EXPECT_EQ(edit->Handle()->palette().color(QPalette::Base),
                colour != colours.end() ? colour->second : window);
    }
  }

  // The mode, its symbol and the window's caption are checked separately, since a refused text in
  // the mode box must leave all three as they were.
  EXPECT_EQ(form().Mode(), scenario.mode);
  EXPECT_EQ(QString::fromStdString(form().lblModeSymbol->Caption()), scenario.symbol);
  EXPECT_EQ(QString::fromStdString(form().Caption()), scenario.caption);
}

// The scenario's name becomes part of the test's name, so it must be unique in the table and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pupil, PupilScenarioTest, testing::ValuesIn(Scenarios()),
                         [](const testing::TestParamInfo<Scenario>& info) {
                           return info.param.name;
                         });

// ---- the whole grid in each mode ---------------------------------------------------

struct GridMode {
  std::string name;
  QString letter;  // typed into the mode box to choose it
  TDrillMode mode;
  QColor colour;
  // Filled from the mode table's Fact, so this suite checks that each box is tied to its own
  // column and row; the arithmetic itself is pinned by the plain numbers in the scenarios, such as
  // 12 for multiplication at column 3, row 4.
  int (*answer)(int column, int row);
};

void PrintTo(const GridMode& mode, std::ostream* out) { *out << mode.name; }

class WholeGridTest : public MainFormTest, public testing::WithParamInterface<GridMode> {};

// Every box, in tab order, answered right by Tab: each is praised once and
// takes the mode's colour, whatever its name and Tag.
TEST_P(WholeGridTest, EveryBoxTakesItsRightAnswer) {
  const GridMode& mode = GetParam();
  ModalBoxes boxes(Qt::Key_Space);
  // The first box is empty, so it can be left backwards to the mode box without a check.
  key(Qt::Key_Backtab);
  ASSERT_EQ(focused(), form().cbxMode);
  // For another mode, the letter completes to its item and the form moves the focus to the first
  // box. For the mode already chosen it only completes the text and the focus stays, hence the Tab
  // below.
  type(mode.letter);
  if (focused() == form().cbxMode) key(Qt::Key_Tab);  // the mode was already chosen
  ASSERT_EQ(form().Mode(), mode.mode);
  ASSERT_EQ(focused(), box(0, 0));
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 10; ++c) {
      SCOPED_TRACE(testing::Message() << "column " << c << ", row " << r);
      // Checked before each answer, so that a wrong tab order stops the test here instead of
      // sending numbers to other boxes.
      ASSERT_EQ(focused(), box(c, r));
      // A negative answer is typed with its minus sign: in subtraction, column 0, row 9 gets "-9".
      type(QString::number(mode.answer(c, r)));
      key(Qt::Key_Tab);
      // Exactly one box for each answer so far: after column 3, row 4 that is 10 * 4 + 3 + 1 = 44.
      // It also makes sure there is an entry for back() below.
      ASSERT_EQ(boxes.seen().size(), static_cast<std::size_t>(10 * r + c + 1));
      ASSERT_TRUE(IsPraise(boxes.seen().back().text)) << boxes.seen().back().text.toStdString();
      EXPECT_EQ(box(c, r)->Handle()->palette().color(QPalette::Base), mode.colour);
    }
  }
  EXPECT_EQ(focused(), form().cbxMode);
}

// Each mode of the table, chosen by typing its item's first letter.
std::vector<GridMode> GridModes() {
  // Taken from the table, so a mode added there is tested without a change here. Its item must
  // begin with a letter no other item begins with, or typing that letter could choose another
  // mode, and must be fit to serve as a test name.
  std::vector<GridMode> modes;
  modes.reserve(kModes.size());
  for (const TModeInfo& info : kModes)
    modes.push_back({std::string(info.Item), ToQString(info.Item).left(1).toLower(), info.Mode,
                     ColourOf(info.Mode), info.Fact});
  return modes;
}

INSTANTIATE_TEST_SUITE_P(Modes, WholeGridTest, testing::ValuesIn(GridModes()),
                         [](const testing::TestParamInfo<GridMode>& info) {
                           return info.param.name;
                         });

// ---- the praise draw seen from the window ---------------------------------------

// Every praise text can come up: many right answers in the same box, left
// by Tab and re-entered by Shift+Tab, show all 13 of them and nothing else.
class PraiseDrawTest : public MainFormTest {};

TEST_F(PraiseDrawTest, EveryTextComesUpOverManyRightAnswers) {
  // A fixed seed makes the draws the same on every run, so the test cannot fail by bad luck.
  SetRandSeed(20261220);  // after the form seeded it from the clock
  ModalBoxes boxes(Qt::Key_Return);
  // The looks are checked on every box; closing is left to the Return key given above, with no
  // guard like the one in watch.
  boxes.onBox = ExpectLooksLikeAMessageBox;
  // 0 * 0 = 0 is right in the first box. It is typed once: the text stays in the box and is
  // checked again each time Tab leaves it.
  type("0");
  // Ample for 13 texts: if each is equally likely, the chance that a given one never comes up is
  // (12/13)^400, about 1 in 10^14.
  constexpr int kAnswers = 400;
  for (int i = 0; i < kAnswers; ++i) {
    key(Qt::Key_Tab);
    ASSERT_EQ(focused(), box(1, 0));
    key(Qt::Key_Backtab);  // the box left is empty: no check on the way back
    ASSERT_EQ(focused(), box(0, 0));
  }
  ASSERT_EQ(boxes.seen().size(), static_cast<std::size_t>(kAnswers));
  std::set<QString> shown;
  for (const SeenBox& seen : boxes.seen()) {
    ASSERT_TRUE(IsPraise(seen.text)) << seen.text.toStdString();
    EXPECT_EQ(seen.caption, "Information");
    shown.insert(seen.text);
  }
  // Every text in the set was found to be a praise, so equal sizes mean that none is missing. This
  // needs the praise texts to differ from one another, as the set keeps one of each.
  EXPECT_EQ(shown.size(), PraiseStrings.size());
}

}  // namespace
