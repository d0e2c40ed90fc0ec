// SPDX-License-Identifier: GPL-3.0-or-later
// The main form as the description builds it, and the walk of the focus
// through it by real key presses.
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMargins>
#include <QSettings>
#include <QTranslator>
#include <QWindow>
#include <functional>
#include <set>
#include <vector>

#include "gwmain_fixture.h"
#include "vcl/dialogs.h"

namespace {

// Checks the built main form against fixed places, sizes, names and texts, then moves the focus
// through it with real clicks and key presses. The base fixture loads and shows a new form for
// each test, so every test starts with empty boxes and the focus at the top left. Most checks read
// a value twice, from the form's component and from the Qt widget behind it, because either could
// be right while the other is wrong. Tests that leave boxes keep a ModalBoxes object alive
// meanwhile, which records the message boxes that come up.
class FormLayoutTest : public MainFormTest {
 protected:
  // Picks the boxes by type and not by place, so a box off the grid is returned too, where box(c,
  // r) would not find it. They come in component order, which need not be grid order.
  std::vector<TEdit*> boxes() {
    std::vector<TEdit*> result;
    for (int i = 0; i < form().ComponentCount(); ++i)
      if (auto* edit = dynamic_cast<TEdit*>(form().Components(i)); edit != nullptr)
        result.push_back(edit);
    return result;
  }
};

// Works back from the corner to the cell, then from the cell to what the box must store. With the
// origin 28, 16 and the steps 40 and 20 that box() uses, a box at 148, 96 is column 3, row 4 and
// has tab position 43.
TEST_F(FormLayoutTest, EveryBoxTakesItsTagAndTabPositionFromWhereItSits) {
  const std::vector<TEdit*> all = boxes();
  ASSERT_EQ(all.size(), 100U);
  std::set<std::string> names;
  std::set<std::pair<int, int>> places;
  const QColor window = QApplication::palette().color(QPalette::Base);
  for (TEdit* edit : all) {
    SCOPED_TRACE(edit->Name());
    const int dx = edit->Left() - kGridLeft;
    const int dy = edit->Top() - kGridTop;
    // The remainders are checked before dividing, since integer division would put a box a few
    // pixels off into a cell and hide the error.
    ASSERT_EQ(dx % kColumnStep, 0);
    ASSERT_EQ(dy % kRowStep, 0);
    const int c = dx / kColumnStep;
    const int r = dy / kRowStep;
    ASSERT_TRUE(c >= 0 && c <= 9 && r >= 0 && r <= 9) << "column " << c << ", row " << r;
    places.insert({c, r});
    names.insert(edit->Name());

    EXPECT_EQ(edit->Tag, StoredTag(c, r));
    EXPECT_EQ(edit->TabOrder(), 10 * r + c);
    EXPECT_TRUE(edit->TabStop());
    // Only the first column's names follow from the row, such as edt04 for row 4. The names of the
    // other columns are just checked to be distinct.
    if (c == 0) {
      EXPECT_EQ(edit->Name(), "edt0" + std::to_string(r));
    }
    EXPECT_EQ(edit->Width(), 40);
    // Rows lie 20 apart, so a height of 21 makes each box overlap the one below by a pixel.
    EXPECT_EQ(edit->Height(), 21);
    EXPECT_EQ(edit->Handle()->geometry(), QRect(edit->Left(), edit->Top(), 40, 21));
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(edit->Color(), clWindow);
    EXPECT_EQ(edit->Handle()->palette().color(QPalette::Base), window);
    EXPECT_TRUE(static_cast<bool>(edit->OnExit));
  }
  // A hundred boxes on a hundred different cells of a ten by ten grid also mean that no cell is
  // empty.
  EXPECT_EQ(places.size(), 100U) << "two boxes share a place";
  EXPECT_EQ(names.size(), 100U) << "two boxes share a name";
}

// OnExit being set is not enough: each of the 100 must reach the answer
// check, which a wrong answer shows.
TEST_F(FormLayoutTest, LeavingAnyBoxWithAWrongAnswerIsChecked) {
  ModalBoxes seen;
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 10; ++c) {
      SCOPED_TRACE(testing::Message() << "column " << c << ", row " << r);
      TEdit* edit = box(c, r);
      click(edit);
      ASSERT_EQ(focused(), edit);
      // The largest answer is 9 times 9, which is 81, so 100 is wrong everywhere.
      type("100");  // right in no box and no mode
      key(Qt::Key_Tab);
      ASSERT_EQ(seen.texts(), std::vector<QString>{"Please try again."});
      ASSERT_EQ(focused(), edit);
      // An empty box may be left without a check. With the wrong answer still in it, the click on
      // the next box would bring up another message.
      key(Qt::Key_Backspace);  // the text is selected: this empties the box
      seen.clear();
    }
  }
}

TEST_F(FormLayoutTest, RowPanelsCarryTheRowNumbersAndTakeNoFocus) {
  for (int r = 0; r < 10; ++r) {
    const std::string name = r == 0 ? "pnl0" : "Panel" + std::to_string(r);
    SCOPED_TRACE(name);
    auto* panel = dynamic_cast<TPanel*>(form().FindComponent(name));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Handle()->geometry(), QRect(0, kGridTop + kRowStep * r, 28, 21));
    EXPECT_EQ(panel->Caption(), std::to_string(r));
    EXPECT_FALSE(panel->TabStop());
    // TabStop only concerns the Tab key; the focus policy also keeps a click from giving the panel
    // the focus.
    EXPECT_EQ(panel->Handle()->focusPolicy(), Qt::NoFocus);
  }
}

TEST_F(FormLayoutTest, HeaderShowsTheColumnNumbersLeftToRight) {
  ASSERT_EQ(form().hdr->Sections().size(), 10U);
  auto* header = static_cast<QHeaderView*>(form().hdr->Handle());
  ASSERT_EQ(header->count(), 10);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(form().hdr->Sections()[static_cast<std::size_t>(i)].Width, 40);
    EXPECT_EQ(header->sectionSize(i), 40);
    // Positions count from the header's own left edge, which lies at 28. Section 3 starts at 120
    // and so stands at 148 in the form, right over column 3.
    EXPECT_EQ(header->sectionPosition(i), 40 * i);
    EXPECT_EQ(header->model()->headerData(i, Qt::Horizontal).toString(), QString::number(i));
  }
  EXPECT_EQ(header->geometry(), QRect(28, 0, 400, 17));
}

// A catalogue that asks the toolkit for a right-to-left layout, as one for
// Arabic or Hebrew does, and translates nothing else.
class RightToLeftCatalogue : public QTranslator {
 public:
  // A translator with no file loaded reports itself empty, and Qt sends no language change when
  // such a one is installed.
  [[nodiscard]] bool isEmpty() const override { return false; }
  [[nodiscard]] QString translate(const char* context, const char* source,
                                  const char* /*disambiguation*/, int /*n*/) const override {
    if (QLatin1String(context) == QLatin1String("QGuiApplication") &&
        QLatin1String(source) == QLatin1String("QT_LAYOUT_DIRECTION"))
      return QStringLiteral("RTL");
    // A null string means no translation here, so the lookup goes on and every other text stays as
    // it was.
    return {};
  }
};

// The window is laid out left to right as its description says, whatever
// direction the toolkit is given: the column numbers stand over their boxes,
// and every control and the message box read left to right.
TEST_F(FormLayoutTest, LaidOutLeftToRightWhateverDirectionTheToolkitIsGiven) {
  struct TCase {
    const char* Name;
    std::function<void()> Give;  // hands the toolkit a right-to-left direction
  };
  RightToLeftCatalogue catalogue;
  const TCase cases[] = {
      {"as -reverse sets it", [] { QGuiApplication::setLayoutDirection(Qt::RightToLeft); }},
      {"a catalogue asking for it at a language change",
       [&catalogue] { QCoreApplication::installTranslator(&catalogue); }},
  };
  auto* header = static_cast<QHeaderView*>(form().hdr->Handle());
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Give();
    // Lets events queued by the change run before anything is read.
    QCoreApplication::processEvents();
    // New top-level widgets take their direction from the application, so this also bears on the
    // message box opened below.
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_TRUE(form().Handle()->isLeftToRight());
    for (int i = 0; i < form().ComponentCount(); ++i) {
      if (const auto* control = dynamic_cast<TControl*>(form().Components(i)); control != nullptr) {
        EXPECT_TRUE(control->Handle()->isLeftToRight()) << control->Name();
      }
    }
    for (int column = 0; column < 10; ++column) {
      // Takes the middle of a top-row box over into the header's coordinates. For column 3 that is
      // 167 in the form and 139 in the header, inside section 3 (120 to 159); a mirrored header
      // would answer 6.
      const QPoint overBox = box(column, 0)->Handle()->geometry().center();
      EXPECT_EQ(header->logicalIndexAt(header->mapFrom(form().Handle(), overBox).x()), column);
    }
    ModalBoxes boxes;
    // Runs while the box is open. A failed ASSERT in here leaves only the lambda, and the case
    // goes on after it.
    boxes.onBox = [](QWidget* box) {
      EXPECT_TRUE(box->isLeftToRight());
      const auto* text = box->findChild<QLabel*>(QStringLiteral("message"));
      ASSERT_NE(text, nullptr);
      for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) {
          EXPECT_LT(label->x(), text->x()) << "the icon";
        }
      }
    };
    MessageDlg("Please try again.", TMsgDlgType::mtInformation);
    EXPECT_EQ(boxes.seen().size(), 1U);
    // Both settings belong to the whole application and would carry over into the next case or
    // test. Removing a translator that was not installed does nothing, so one clean-up serves both
    // cases. An ASSERT added to the loop above could return early and skip it.
    QCoreApplication::removeTranslator(&catalogue);
    QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);  // the toolkit's own default
  }
}

TEST_F(FormLayoutTest, StartsInMultiplicationWithTheStoredCaption) {
  auto* combo = static_cast<QComboBox*>(form().cbxMode->Handle());
  ASSERT_EQ(combo->count(), static_cast<int>(ModeItems().size()));
  for (int i = 0; i < combo->count(); ++i)
    EXPECT_EQ(combo->itemText(i), ToQString(ModeItems().at(static_cast<std::size_t>(i))));
  EXPECT_EQ(combo->currentText(), ToQString(ModeItems()[0]));
  EXPECT_EQ(form().cbxMode->ItemIndex(), 0);
  EXPECT_EQ(form().lblModeSymbol->Caption(), "X");
  EXPECT_EQ(form().Mode(), dmMultiplication);
  EXPECT_EQ(form().Caption(), kStoredCaption);
  EXPECT_EQ(form().Handle()->windowTitle(), ToQString(kStoredCaption));
}

TEST_F(FormLayoutTest, WindowHasItsClientSizeAndCannotBeResized) {
  QWidget* window = form().Handle();
  EXPECT_EQ(form().ClientWidth(), 428);
  EXPECT_EQ(form().ClientHeight(), 245);
  EXPECT_EQ(window->size(), QSize(428, 245));
  EXPECT_EQ(window->minimumSize(), window->size());
  EXPECT_EQ(window->maximumSize(), window->size());
  // The outer size is the client size and the frame; the limits, taken from
  // the outer size while the form was built, are that size exactly (the
  // offscreen platform gives a window no frame).
  const QMargins frame = window->windowHandle()->frameMargins();
  EXPECT_EQ(form().Width(), 428 + frame.left() + frame.right());
  EXPECT_EQ(form().Height(), 245 + frame.top() + frame.bottom());
  EXPECT_EQ(form().Constraints().MinWidth(), form().Width());
  EXPECT_EQ(form().Constraints().MaxWidth(), form().Width());
  EXPECT_EQ(form().Constraints().MinHeight(), form().Height());
  EXPECT_EQ(form().Constraints().MaxHeight(), form().Height());
  EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  // Qt clamps a resize to the limits: the larger size is held by the maximum, the smaller one by
  // the minimum.
  window->resize(600, 400);
  EXPECT_EQ(window->size(), QSize(428, 245));
  window->resize(200, 100);
  EXPECT_EQ(window->size(), QSize(428, 245));
}

TEST_F(FormLayoutTest, CreditLabelsFitTheirBoxes) {
  for (TLabel* label : {form().Label1, form().Label2}) {
    SCOPED_TRACE(label->Name());
    const auto* widget = static_cast<QLabel*>(label->Handle());
    EXPECT_FALSE(label->Caption().empty());
    EXPECT_LE(QFontMetrics(widget->font()).horizontalAdvance(widget->text()), widget->width());
    EXPECT_LE(QFontMetrics(widget->font()).height(), widget->height());
  }
  const std::string address = form().Label2->Caption();
  const std::string domain = "@example.org";
  ASSERT_GT(address.size(), domain.size());
  EXPECT_EQ(address.substr(address.size() - domain.size()), domain);
}

#ifdef _WIN32
// On Windows the form's font is the one the system puts in its place, as the
// original platform takes it: the substitute its table names for the name,
// else for the dialog font "MS Shell Dlg" that stands for it (Microsoft Sans
// Serif on Windows, Tahoma under Wine).
TEST_F(FormLayoutTest, FontResolvesToTheSystemsSubstitute) {
  const QSettings substitutes(
      R"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows NT\CurrentVersion\FontSubstitutes)",
      QSettings::NativeFormat);
  QString expected = substitutes.value("MS Sans Serif").toString();
  if (expected.isEmpty()) expected = substitutes.value("MS Shell Dlg").toString();
  ASSERT_FALSE(expected.isEmpty());
  for (TControl* control :
       std::vector<TControl*>{&form(), form().Label1, form().lblModeSymbol, box(0, 0)}) {
    SCOPED_TRACE(control->Name());
    EXPECT_EQ(QFontInfo(control->Handle()->font()).family(), expected.section(u',', 0, 0));
  }
}
#else
// Elsewhere a condensed face of the installed sans serif (fontconfig's).
TEST_F(FormLayoutTest, FontResolvesToACondensedFace) {
  for (TControl* control :
       std::vector<TControl*>{&form(), form().Label1, form().lblModeSymbol, box(0, 0)}) {
    SCOPED_TRACE(control->Name());
    EXPECT_TRUE(QFontInfo(control->Handle()->font()).family().contains("Condensed"))
        << QFontInfo(control->Handle()->font()).family().toStdString();
  }
}
#endif

// ---- the focus walk ------------------------------------------------------------

TEST_F(FormLayoutTest, FirstFocusIsTheTopLeftBox) { EXPECT_EQ(focused(), box(0, 0)); }

TEST_F(FormLayoutTest, TabAndShiftTabFollowTheStoredOrderAtTheEdges) {
  struct Move {
    Place from;
    Qt::Key key;
    Place to;
  };
  const std::vector<Move> moves = {
      {{0, 9}, Qt::Key_Tab, {1, 9}},        // edt09 to Edit83
      {{9, 0}, Qt::Key_Tab, {0, 1}},        // Edit90 to edt01: next row
      {{9, 9}, Qt::Key_Tab, kModeBox},      // the last box to the mode box
      {kModeBox, Qt::Key_Tab, {0, 0}},      // and round to edt00
      {{0, 0}, Qt::Key_Backtab, kModeBox},  // Shift+Tab goes round backwards
      {kModeBox, Qt::Key_Backtab, {9, 9}}, {{0, 1}, Qt::Key_Backtab, {9, 0}},
  };
  ModalBoxes none;
  for (const Move& move : moves) {
    SCOPED_TRACE(testing::Message() << "from " << move.from);
    // Each move starts from its own click, so a failed one does not shift those after it.
    click(at(move.from));
    ASSERT_EQ(placeOf(focused()), move.from);
    key(move.key);
    EXPECT_EQ(placeOf(focused()), move.to);
  }
  EXPECT_TRUE(none.seen().empty());
}

TEST_F(FormLayoutTest, TabWalksTheBoxesRowByRowThenTheModeBox) {
  ModalBoxes none;
  // Step 37 reaches position 37, which is column 7, row 3. Step 100 reaches the mode box and step
  // 101 is back at the start, where the backward walk must begin.
  for (int step = 1; step <= 101; ++step) {
    key(Qt::Key_Tab);
    const Place expected = step < 100    ? Place{step % 10, step / 10}
                           : step == 100 ? kModeBox
                                         : Place{0, 0};
    // Stops at the first wrong place, as each later step would be off as well.
    ASSERT_EQ(placeOf(focused()), expected) << "after " << step << " presses of Tab";
  }
  for (int step = 1; step <= 101; ++step) {
    key(Qt::Key_Backtab);
    // Step 2 gives 99, the last box, and step 101 gives 0, the first. Step 1 gives 100, which is
    // the mode box and no cell.
    const int index = 101 - step;  // tab position of the box reached
    const Place expected = step == 1 ? kModeBox : Place{index % 10, index / 10};
    ASSERT_EQ(placeOf(focused()), expected) << "after " << step << " presses of Shift+Tab";
  }
  EXPECT_TRUE(none.seen().empty());
}

// These keys do not leave the box, so even a wrong answer is not checked.
TEST_F(FormLayoutTest, EnterEscAndArrowsStayInTheBoxWithoutACheck) {
  ModalBoxes seen;
  click(box(4, 4));
  // Wrong for column 4, row 4 in every mode (16, 8 and 0), so a check would show itself by a
  // message.
  type("7");
  // Return is the main key and Enter the one on the keypad; Qt tells them apart, so both are
  // tried.
  for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Left,
                          Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
    SCOPED_TRACE(testing::Message() << "key code " << static_cast<int>(k));
    key(k);
    EXPECT_EQ(focused(), box(4, 4));
  }
  EXPECT_TRUE(seen.seen().empty());
  EXPECT_EQ(box(4, 4)->Text(), "7");
}

}  // namespace
