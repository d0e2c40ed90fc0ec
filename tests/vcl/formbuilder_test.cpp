// SPDX-License-Identifier: GPL-3.0-or-later
// Forms built from a stored description: what a good one builds, the exact
// positioned message for each kind of fault, and that fault reaching main.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "test_form.h"
#include "vcl/combobox.h"
#include "vcl/stored/formreader.h"

namespace {

// How a line of a tool's message ends: its standard error is a text stream.
#ifdef _WIN32
constexpr const char* kLineEnd = "\r\n";
#else
constexpr const char* kLineEnd = "\n";
#endif

using F = TTestForm;

// ActiveControl names edtB before that control has been described, so the name can only be
// resolved once the controls are known. The stored tab order (edtB 0, edtA 1) runs against the
// order of creation, which lets the focus checks tell the two apart. In the caption each #39 is an
// apostrophe outside the quotes, so the pieces join to " Small 'sums'" with the leading blank
// kept.
constexpr const char* kGoodDescription = R"(object frmSmall: TfrmTest
  Left = 10
  Top = 20
  ActiveControl = edtB
  BorderStyle = bsDialog
  Caption = ' Small '#39'sums'#39
  ClientHeight = 90
  ClientWidth = 200
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poDesigned
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object lblTitle: TLabel
    Left = 4
    Top = 2
    Width = 60
    Height = 13
    AutoSize = False
    Caption = 'Sums'
  end
  object edtA: TEdit
    Left = 8
    Top = 20
    Width = 40
    Height = 21
    Tag = 34
    TabOrder = 1
    OnExit = boxExit
  end
  object edtB: TEdit
    Left = 56
    Top = 20
    Width = 40
    Height = 21
    Tag = -7
    TabOrder = 0
    OnExit = boxExit
  end
  object pnlRow: TPanel
    Left = 104
    Top = 20
    Width = 20
    Height = 21
    Caption = '3'
    TabOrder = 2
  end
  object cbx: TComboBox
    Left = 8
    Top = 50
    Width = 120
    Height = 21
    TabOrder = 3
    Items.Strings = (
      'One'
      'Two')
    OnChange = cbxChange
  end
end
)";

// Must match kGoodDescription control for control, in name and in class: loading refuses a control
// without a field, a field without a control and a field of another class.
std::vector<F::TField> GoodFields() {
  return {F::Field<TLabel>("lblTitle"), F::Field<TEdit>("edtA"), F::Field<TEdit>("edtB"),
          F::Field<TPanel>("pnlRow"), F::Field<TComboBox>("cbx")};
}

TEST(FormBuilderTest, GoodDescriptionBuildsItsControlsAndBindsItsHandlers) {
  // Construction alone does not load, which leaves room to fill Methods first. Load looks the
  // handler names up there and fails on one it cannot find.
  auto form = std::make_unique<TTestForm>(kGoodDescription, GoodFields());
  int created = 0;
  // Starts at -1 so that a handler that never ran cannot be mistaken for one that ran before any
  // control existed, which would give 0.
  int countAtCreate = -1;
  std::vector<TObject*> exits;
  std::vector<TObject*> changes;
  form->Methods["FormCreate"] = [&](TObject* sender) {
    ++created;
    EXPECT_EQ(sender, form.get());
    countAtCreate = form->ComponentCount();
  };
  form->Methods["boxExit"] = [&](TObject* sender) { exits.push_back(sender); };
  form->Methods["cbxChange"] = [&](TObject* sender) { changes.push_back(sender); };
  ASSERT_NO_THROW(form->Load());

  // OnCreate once, after every control exists.
  EXPECT_EQ(created, 1);
  // All five controls of the description; a smaller number would mean that OnCreate ran while the
  // form was still being filled.
  EXPECT_EQ(countAtCreate, 5);
  EXPECT_EQ(form->Name(), "frmSmall");
  EXPECT_EQ(form->Caption(), " Small 'sums'");
  EXPECT_EQ(form->ClientWidth(), 200);
  EXPECT_EQ(form->ClientHeight(), 90);

  struct TExpected {
    const char* Name;
    int Left, Top, Width, Height, Tag;
  };
  // Listed in the order of the description, because the loop pairs entry i with component i. A Tag
  // of 0 stands for controls whose description gives none.
  const TExpected expected[] = {{"lblTitle", 4, 2, 60, 13, 0},
                                {"edtA", 8, 20, 40, 21, 34},
                                {"edtB", 56, 20, 40, 21, -7},
                                {"pnlRow", 104, 20, 20, 21, 0},
                                {"cbx", 8, 50, 120, 21, 0}};
  // Fatal on a mismatch, as the loop below indexes components 0 to 4 without asking again.
  ASSERT_EQ(form->ComponentCount(), 5);
  for (int i = 0; i < 5; ++i) {
    const TExpected& e = expected[i];
    SCOPED_TRACE(e.Name);
    auto* control = dynamic_cast<TControl*>(form->Components(i));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Name(), e.Name);  // created in the order given
    EXPECT_EQ(control->Owner(), form.get());
    EXPECT_EQ(control->Parent(), form.get());
    EXPECT_EQ(control->Tag, e.Tag);
    // The geometry of a child widget is relative to its parent, so the stored Left and Top can be
    // compared as they are.
    EXPECT_EQ(control->Handle()->geometry(), QRect(e.Left, e.Top, e.Width, e.Height));
    EXPECT_EQ(control->Handle()->parentWidget(), form->Handle());
  }
  EXPECT_EQ(form->Get<TLabel>("lblTitle")->Caption(), "Sums");
  EXPECT_EQ(form->Get<TPanel>("pnlRow")->Caption(), "3");
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(form->Get<TComboBox>("cbx")->Items(), (std::vector<std::string>{"One", "Two"}));
  // Filling the list selects nothing: the combo has two items and still no current one.
  EXPECT_EQ(form->Get<TComboBox>("cbx")->ItemIndex(), -1);

  // ActiveControl gets the focus on showing; the tab order is the stored one
  // and Tab raises the bound exit handler.
  TEdit* edtA = form->Get<TEdit>("edtA");
  TEdit* edtB = form->Get<TEdit>("edtB");
  EXPECT_EQ(form->ActiveControl(), edtB);
  form->Show();
  // Qt reports a focus widget only while one of the program's windows is active. Without this wait
  // focusWidget() could be null, and the key clicks below would have no target.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form->Handle()));
  EXPECT_EQ(QApplication::focusWidget(), edtB->Handle());
  // From tab order 0 to 1, that is from edtB back to edtA, although edtA was created first.
  // Following the order of creation, the focus would have moved on from edtB instead.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(exits, std::vector<TObject*>{edtB});
  EXPECT_EQ(QApplication::focusWidget(), edtA->Handle());
  // The panel holds tab order 2 but does not take the focus, so the step goes from 1 to 3. The
  // second exit is added after the first, which is why edtB stays in front.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // over the panel to the combo
  EXPECT_EQ(exits, (std::vector<TObject*>{edtB, edtA}));
  EXPECT_EQ(QApplication::focusWidget(), form->Get<TComboBox>("cbx")->Handle());
  QTest::keyClicks(QApplication::focusWidget(), "t");
  // Exactly one entry: the typed letter raised the change, and neither loading the items nor
  // showing the form had raised one before it.
  EXPECT_EQ(changes, std::vector<TObject*>{form->Get<TComboBox>("cbx")});
}

// Records the widgets told that their parent changed after they were made:
// while a widget is being made inside its parent it is told so too, but then
// it is still only a QWidget.
class ParentChangesOfMadeWidgets : public QObject {
 public:
  // A filter on the application object sees the events of all widgets in this thread, including
  // ones not yet made when it is installed. That is needed here, since the controls appear only
  // during Load. The application object must already exist.
  ParentChangesOfMadeWidgets() { QCoreApplication::instance()->installEventFilter(this); }
  ~ParentChangesOfMadeWidgets() override { QCoreApplication::instance()->removeEventFilter(this); }
  ParentChangesOfMadeWidgets(const ParentChangesOfMadeWidgets&) = delete;
  ParentChangesOfMadeWidgets& operator=(const ParentChangesOfMadeWidgets&) = delete;
  // Holds addresses only, for lookup by a control's handle; a widget told several times is entered
  // once.
  std::set<QObject*> Told;

 protected:
  // While the QWidget constructor runs, the virtual metaObject() still answers with QWidget's own
  // meta-object, even for a widget that will become a line edit. Comparing against it drops the
  // event sent during construction and keeps those that come once the derived class is in place.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ParentChange &&
        watched->metaObject() != &QWidget::staticMetaObject)
      Told.insert(watched);
    // Lets the event go on to its receiver; true would swallow it and change the behaviour being
    // observed.
    return false;
  }
};

TEST(FormBuilderTest, ControlsAreMadeInsideTheirFormNeverAsWindowsOfTheirOwn) {
  auto form = std::make_unique<TTestForm>(kGoodDescription, GoodFields());
  // Empty handlers will do, but all three names must be present, because Load stops on a handler
  // it cannot find.
  form->Methods = {{"FormCreate", [](TObject*) {}},
                   {"boxExit", [](TObject*) {}},
                   {"cbxChange", [](TObject*) {}}};
  // Installed after the form object is built and before Load, so it watches exactly the time in
  // which the controls are made. It has to outlive Load for its set to be read below.
  const ParentChangesOfMadeWidgets moved;
  ASSERT_NO_THROW(form->Load());
  ASSERT_EQ(form->ComponentCount(), 5);
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* control = dynamic_cast<TControl*>(form->Components(i));
    ASSERT_NE(control, nullptr);
    SCOPED_TRACE(control->Name());
    EXPECT_EQ(moved.Told.count(control->Handle()), 0U) << "moved into the form after it was made";
    EXPECT_EQ(control->Handle()->parentWidget(), form->Handle());
    EXPECT_EQ(control->Parent(), form.get());
  }
}

// What a widget's size was at its first paint.
class FirstPaintSize : public QObject {
 public:
  // Watches this one widget. Qt drops a filter object from the widget's list when the filter is
  // destroyed, so no matching removal is needed.
  explicit FirstPaintSize(QWidget* widget) { widget->installEventFilter(this); }
  [[nodiscard]] bool Painted() const { return size_.isValid(); }
  [[nodiscard]] QSize Size() const { return size_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A filter runs before the widget handles the event, so this is the size the widget is about
    // to be drawn with. Once size_ is valid later paints are ignored, which keeps the first size
    // even if the widget is resized afterwards.
    if (event->type() == QEvent::Paint && !size_.isValid())
      size_ = static_cast<QWidget*>(watched)->size();
    return false;
  }

 private:
  // A default QSize is -1 by -1 and therefore invalid; that state means "not painted yet".
  QSize size_;
};

// A label with AutoSize (the default) keeps its stored bounds until it is
// shown, then fits its caption in the font it really gets before its window
// is first drawn (measuring loads the font, so a window not yet on screen
// does it at its first exposure), as it does each later caption; one
// without keeps its stored size.
TEST(FormBuilderTest, AutoSizedLabelFitsItsCaptionOnceShownAndAFixedOneKeepsItsSize) {
  // Both stored sizes are far from what the caption needs: 200 by 4 is too wide and too low, 7 by
  // 5 too small both ways. A label that was wrongly left alone, or wrongly fitted, therefore shows
  // up in the comparisons.
  TTestForm form(
      "object frmTest: TfrmTest\n"
      "  object lblNote: TLabel\n"
      "    Left = 4\n"
      "    Top = 2\n"
      "    Width = 200\n"
      "    Height = 4\n"
      "    Caption = 'Sums'\n"
      "  end\n"
      "  object lblFixed: TLabel\n"
      "    Left = 4\n"
      "    Top = 30\n"
      "    Width = 7\n"
      "    Height = 5\n"
      "    AutoSize = False\n"
      "    Caption = 'Sums'\n"
      "  end\n"
      "end\n",
      {F::Field<TLabel>("lblNote"), F::Field<TLabel>("lblFixed")});
  form.Load();
  QWidget* label = form.Get<TLabel>("lblNote")->Handle();
  QWidget* fixed = form.Get<TLabel>("lblFixed")->Handle();
  EXPECT_EQ(label->geometry(), QRect(4, 2, 200, 4));
  // Has to be in place before Show, or the first paint could pass unseen.
  const FirstPaintSize firstPaint(label);
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Handle()));
  // Exposure of the window does not by itself mean that the label has been painted. Reading Size()
  // too early would give the invalid default.
  ASSERT_TRUE(QTest::qWaitFor([&] { return firstPaint.Painted(); }));
  EXPECT_EQ(firstPaint.Size(), label->sizeHint());
  // Fitting changes the size only; the top left corner stays where the description put it.
  EXPECT_EQ(label->pos(), QPoint(4, 2));
  EXPECT_EQ(label->size(), label->sizeHint());
  EXPECT_EQ(fixed->geometry(), QRect(4, 30, 7, 5));
  // No events are processed between the new caption and the checks, so a label already shown must
  // refit within SetCaption or by the time its size is read.
  form.Get<TLabel>("lblNote")->SetCaption("A longer caption");
  EXPECT_EQ(label->pos(), QPoint(4, 2));
  EXPECT_EQ(label->size(), label->sizeHint());
  form.Get<TLabel>("lblFixed")->SetCaption("A longer caption");
  EXPECT_EQ(fixed->geometry(), QRect(4, 30, 7, 5));
}

// The description's one rule for names: the case of their letters does not
// matter, for keywords, classes, properties, values, control names, fields
// and handlers alike; strings keep theirs.
TEST(FormBuilderTest, NamesMatchWhateverTheCaseOfTheirLetters) {
  // Each spelling differs in case from the one it has to meet: TFRMTEST from the form's TfrmTest,
  // EDTA from the field edtA, BOXEXIT from the registered boxExit. The caption keeps its capitals
  // because it is a string, not a name.
  TTestForm form(
      "OBJECT frmCase: TFRMTEST\n"
      "  caption = 'Mixed Case'\n"
      "  ACTIVECONTROL = EDTA\n"
      "  scaled = TRUE\n"
      "  object EDTA: tedit\n"
      "    LEFT = 8\n"
      "    color = CLLIME\n"
      "    onexit = BOXEXIT\n"
      "  END\n"
      "end\n",
      {F::Field<TEdit>("edtA")});
  int exits = 0;
  form.Methods["boxExit"] = [&exits](TObject*) { ++exits; };
  ASSERT_NO_THROW(form.Load());
  TEdit* box = form.Get<TEdit>("edtA");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(form.Caption(), "Mixed Case");
  EXPECT_EQ(box->Left(), 8);
  EXPECT_EQ(box->Color(), clLime);
  EXPECT_EQ(form.ActiveControl(), box);
  // Fatal when unbound, since the next line calls the handler directly. The form is never shown
  // here, so no change of focus could raise it.
  ASSERT_TRUE(box->OnExit);
  box->OnExit(box);
  EXPECT_EQ(exits, 1);
}

// ---- broken descriptions ----------------------------------------------------------

// Each case's form has the one published field edtA (a TEdit) and the one
// handler boxExit.
struct TBrokenCase {
  // Also becomes the last part of the test's name, so it must be unique in the table and made of
  // letters and digits.
  const char* Name;
  const char* Text;
  // The whole text, compared for equality by both tests. It starts with the bare file name, even
  // though the build tool is given a full path.
  const char* Message;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside TBrokenCase.
// Without it a failing case would be shown as the raw bytes of its pointers.
void PrintTo(const TBrokenCase& c, std::ostream* out) { *out << c.Name; }

// Shared by the two TEST_P bodies, so each row of the table is checked both when a form loads and
// when the build tool runs.
class BrokenDescriptionTest : public testing::TestWithParam<TBrokenCase> {};

TEST_P(BrokenDescriptionTest, FailsWithPositionedMessage) {
  const TBrokenCase& c = GetParam();
  TTestForm form(c.Text, {F::Field<TEdit>("edtA")});
  bool created = false;
  form.Methods["boxExit"] = [](TObject*) {};
  form.Methods["FormCreate"] = [&created](TObject*) { created = true; };
  try {
    form.Load();
    ADD_FAILURE() << "loaded without an error";
  } catch (const EFormError& error) {
    // Compares the complete message, so a wrong line, column or wording fails as surely as a
    // missing error. An exception of another type is not caught here and fails the case through
    // GoogleTest.
    EXPECT_EQ(std::string(error.what()), c.Message);
  }
  EXPECT_FALSE(created);
}

// Lines and columns count from 1, and the position is that of the offending piece. In "    Color =
// clNope" the value follows 4 blanks, 5 letters and " = ", 12 characters in all, hence 3:13. An
// unknown property is reported at its name (3:5), a bad font style at the opening bracket of its
// set (3:18), and a missing control at the form itself (1:1). In SyntaxMissingEnd the only "end"
// closes edtA, so the fault lies at 4:1, after the last line. The two range cases lie one past
// either limit of a 32-bit integer.
const TBrokenCase kBrokenCases[] = {
    {"UnknownClass",
     "object frmTest: TfrmTest\n"
     "  object edtA: TMemo\n"
     "  end\n"
     "end\n",
     "test.form(2:3): unknown class 'TMemo' of 'edtA'"},
    {"UnknownProperty",
     "object frmTest: TfrmTest\n"
     "  object edtA: TEdit\n"
     "    Colour = clLime\n"
     "  end\n"
     "end\n",
     "test.form(3:5): unknown property 'Colour' of TEdit"},
    {"UnknownPropertyOfTheForm",
     "object frmTest: TfrmTest\n"
     "  WindowState = wsMaximized\n"
     "  object edtA: TEdit\n"
     "  end\n"
     "end\n",
     "test.form(2:3): unknown property 'WindowState' of TfrmTest"},
    {"PropertyOfAnotherClass",
     "object frmTest: TfrmTest\n"
     "  object edtA: TEdit\n"
     "    Caption = 'x'\n"
     "  end\n"
     "end\n",
     "test.form(3:5): unknown property 'Caption' of TEdit"},
    {"UnknownBorderStyle",
     "object frmTest: TfrmTest\n"
     "  BorderStyle = bsBogus\n"
     "  object edtA: TEdit\n"
     "  end\n"
     "end\n",
     "test.form(2:17): unknown value 'bsBogus' for 'BorderStyle'"},
    {"UnknownColour",
     "object frmTest: TfrmTest\n"
     "  object edtA: TEdit\n"
     "    Color = clNope\n"
     "  end\n"
     "end\n",
     "test.form(3:13): unknown value 'clNope' for 'Color'"},
    {"UnknownFontStyle",
     "object frmTest: TfrmTest\n"
     "  object edtA: TEdit\n"
     "    Font.Style = [fsBold, fsWide]\n"
     "  end\n"
     "end\n",
     "test.form(3:18): unknown font style 'fsWide'"},
    {"UnknownBooleanWord",
     "object frmTest: TfrmTest\n"
     "  object edtA: TEdit\n"
     "    AutoSelect = Yes\n"
     "  end\n"
     "end\n",
     "test.form(3:18): unknown value 'Yes' for 'AutoSelect' (True or False)"},
    {"IgnoredPropertyOfAnotherClass",
     "object frmTest: TfrmTest\n"
     "  object edtA: TEdit\n"
     "    ItemHeight = 13\n"
     "  end\n"
     "end\n",
     "test.form(3:5): unknown property 'ItemHeight' of TEdit"},
    {"IgnoredPropertyStillChecked",
     "object frmTest: TfrmTest\n"
     "  Scaled = 1\n"
     "  object edtA: TEdit\n"
     "  end\n"
     "end\n",
     "test.form(2:12): property 'Scaled' needs True or False"},
    {"UnsupportedValue",
     "object frmTest: TfrmTest\n"
     "  PixelsPerInch = 120\n"
     "  object edtA: TEdit\n"
     "  end\n"
     "end\n",
     "test.form(2:19): unsupported value for 'PixelsPerInch' (only 96)"},
    {"StringWhereIntegerIsNeeded",
     "object frmTest: TfrmTest\n"
     "  object edtA: TEdit\n"
     "    Left = 'x'\n"
     "  end\n"
     "end\n",
     "test.form(3:12): property 'Left' needs an integer"},
    {"IntegerWhereNameIsNeeded",
     "object frmTest: TfrmTest\n"
     "  object edtA: TEdit\n"
     "    Color = 255\n"
     "  end\n"
     "end\n",
     "test.form(3:13): property 'Color' needs a name"},
    {"IntegerOutOfRange",
     "object frmTest: TfrmTest\n"
     "  object edtA: TEdit\n"
     "    Tag = 2147483648\n"
     "  end\n"
     "end\n",
     "test.form(3:11): value of 'Tag' out of range"},
    {"IntegerBelowRange",
     "object frmTest: TfrmTest\n"
     "  object edtA: TEdit\n"
     "    Left = -2147483649\n"
     "  end\n"
     "end\n",
     "test.form(3:12): value of 'Left' out of range"},
    {"PropertyGivenTwice",
     "object frmTest: TfrmTest\n"
     "  object edtA: TEdit\n"
     "    Left = 1\n"
     "    left = 2\n"
     "  end\n"
     "end\n",
     "test.form(4:5): property 'left' given twice"},
    {"UnknownHandler",
     "object frmTest: TfrmTest\n"
     "  object edtA: TEdit\n"
     "    OnExit = edtAExit\n"
     "  end\n"
     "end\n",
     "test.form(3:14): unknown handler 'edtAExit' for 'OnExit'"},
    {"HandlerGivenAsString",
     "object frmTest: TfrmTest\n"
     "  object edtA: TEdit\n"
     "    OnExit = 'boxExit'\n"
     "  end\n"
     "end\n",
     "test.form(3:14): property 'OnExit' needs a handler name"},
    {"DuplicateName",
     "object frmTest: TfrmTest\n"
     "  object edtA: TEdit\n"
     "  end\n"
     "  object edtA: TEdit\n"
     "  end\n"
     "end\n",
     "test.form(4:3): duplicate name 'edtA' (first at line 2)"},
    {"DuplicateNameDifferingInCase",
     "object frmTest: TfrmTest\n"
     "  object edtA: TEdit\n"
     "  end\n"
     "  object EDTA: TEdit\n"
     "  end\n"
     "end\n",
     "test.form(4:3): duplicate name 'EDTA' (first at line 2)"},
    {"ControlNamedAsTheForm",
     "object frmTest: TfrmTest\n"
     "  object edtA: TEdit\n"
     "  end\n"
     "  object FrmTest: TEdit\n"
     "  end\n"
     "end\n",
     "test.form(4:3): duplicate name 'FrmTest' (first at line 1)"},
    {"ControlWithoutField",
     "object frmTest: TfrmTest\n"
     "  object edtA: TEdit\n"
     "  end\n"
     "  object edtZ: TEdit\n"
     "  end\n"
     "end\n",
     "test.form(4:3): the form has no field for 'edtZ'"},
    {"FieldOfAnotherClass",
     "object frmTest: TfrmTest\n"
     "  object edtA: TLabel\n"
     "  end\n"
     "end\n",
     "test.form(2:3): field 'edtA' is of another class"},
    {"FieldWithoutControl",
     "object frmTest: TfrmTest\n"
     "  Caption = 'x'\n"
     "end\n",
     "test.form(1:1): the description has no control 'edtA'"},
    {"ActiveControlNamesNoControl",
     "object frmTest: TfrmTest\n"
     "  ActiveControl = edtQ\n"
     "  object edtA: TEdit\n"
     "  end\n"
     "end\n",
     "test.form(2:19): unknown control 'edtQ'"},
    {"ClassNameNotTheForms",
     "object frmTest: TfrmOther\n"
     "  object edtA: TEdit\n"
     "  end\n"
     "end\n",
     "test.form(1:1): the description is of class 'TfrmOther', the form is 'TfrmTest'"},
    {"ControlInsideControl",
     "object frmTest: TfrmTest\n"
     "  object edtA: TEdit\n"
     "    object edtB: TEdit\n"
     "    end\n"
     "  end\n"
     "end\n",
     "test.form(3:5): controls inside 'edtA' are not supported"},
    {"SyntaxMissingEquals",
     "object frmTest: TfrmTest\n"
     "  object edtA: TEdit\n"
     "    Left 8\n"
     "  end\n"
     "end\n",
     "test.form(3:10): expected '=' after property name 'Left'"},
    {"SyntaxMissingEnd",
     "object frmTest: TfrmTest\n"
     "  object edtA: TEdit\n"
     "end\n",
     "test.form(4:1): expected 'end' to close object 'frmTest' opened at 1:1"},
};

// What fails to load fails the build: the build-time tool, told the test
// form's class, field and handlers, stops on each broken description with the
// same positioned message and writes nothing.
TEST_P(BrokenDescriptionTest, FailsTheBuildWithPositionedMessage) {
  const TBrokenCase& c = GetParam();
  // Removes itself and its files at the end of the test, so each case starts with no stream file
  // from an earlier one.
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString description = dir.filePath("test.form");
  const QString stream = dir.filePath("test.formstream");
  QFile file(description);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(c.Text);
  // Closing flushes the buffered text; the tool, a separate process, might otherwise read an empty
  // or partial file.
  file.close();
  QProcess tool;
  // Class, field and handlers are passed as options because the tool has no form object to ask.
  // The arguments go as a list and not through a shell, so a temporary path with blanks needs no
  // quoting.
  tool.start(GRIDWISE_FORMPUBLISH,
             {description, "--stream", stream, "--class", "TfrmTest", "--field", "edtA:TEdit",
              "--handler", "FormCreate", "--handler", "boxExit", "--handler", "cbxChange"});
  // Waits up to 30 seconds. It also returns false when the tool could not be started, and the
  // checks below mean nothing unless the process has ended.
  ASSERT_TRUE(tool.waitForFinished(30000));
  // Checked along with the exit code, which is meaningful only if the process ended by itself and
  // did not crash.
  EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(tool.exitCode(), 1);
  // Equality over all of standard error: the one message after the tool's prefix, and nothing
  // else.
  EXPECT_EQ(tool.readAllStandardError().toStdString(),
            std::string("formpublish: ") + c.Message + kLineEnd);
  EXPECT_FALSE(QFile::exists(stream));
}

// Runs every row through both tests of the suite, with the row's Name in place of a bare index, so
// a single fault can be picked by filter.
INSTANTIATE_TEST_SUITE_P(Faults, BrokenDescriptionTest, testing::ValuesIn(kBrokenCases),
                         [](const testing::TestParamInfo<TBrokenCase>& info) {
                           return std::string(info.param.Name);
                         });

// ---- a broken description reaches the program's main --------------------------------

constexpr const char* kBrokenMain =
    "object frmMain: TfrmTest\n"
    "  BorderStyle = bsBogus\n"
    "end\n";

class TBrokenMainForm : public TTestForm {
 public:
  // Takes an owner because CreateForm constructs the form, and ignores it. No fields are listed,
  // as the description has no controls and must fail on its border style alone.
  explicit TBrokenMainForm(TComponent* /*AOwner*/) : TTestForm(kBrokenMain, {}) {}
};

// The library does not end the program: the positioned error leaves
// CreateForm, for main to print whole and return 1, and no half-built form
// stays behind.
TEST(FormBuilderTest, BrokenDescriptionLeavesCreateFormWithItsMessage) {
  TBrokenMainForm* form = nullptr;
  try {
    Application->CreateForm(form);
    ADD_FAILURE() << "CreateForm returned";
  } catch (const EFormError& error) {
    // Uses ExceptionMessage and not what(), whose C string would end at the first NUL in the text.
    EXPECT_EQ(ExceptionMessage(error),
              "test.form(2:17): unknown value 'bsBogus' for 'BorderStyle'");
  }
  // Neither the caller's pointer nor the application's main form may refer to the form that
  // failed.
  EXPECT_EQ(form, nullptr);
  EXPECT_EQ(Application->MainForm(), nullptr);
}

// A stream that passes its header's checks but breaks after a control has
// been made (its active control is past its one control): the form it began
// is gone when the error leaves CreateForm.
class TBrokenStreamForm : public TTestForm {
 public:
  // The text is empty because StoredForm below supplies the stream instead. The field edtA is
  // needed so that the control can be made and the load gets as far as the active control.
  explicit TBrokenStreamForm(TComponent* /*AOwner*/) : TTestForm("", {F::Field<TEdit>("edtA")}) {
    // Begins with a sound description compiled in the ordinary way, so that the one byte changed
    // below is the only fault.
    FStream = CompileFormDescription(
        ParseFormDescription("object frmMain: TfrmTest\n  object edtA: TEdit\n  end\nend\n",
                             "test.form"),
        "test.form");
    std::string body = FStream.substr(FormStream::kHeaderSize);
    // The body ends with the number of the active control. With a single control, 5 is out of
    // range, and being last it is met only after edtA has been made.
    body.back() = 5;
    // Puts a fresh header on the altered body. With the old header the load would stop at the
    // header's checks and never reach the active control.
    FStream = FormStream::Sealed(body);
  }

 protected:
  // The view points into FStream, so it is valid only while the form lives and the string is left
  // unchanged.
  std::string_view StoredForm() override { return FStream; }

 private:
  std::string FStream;
};

TEST(FormBuilderTest, BrokenStreamLeavesCreateFormWithItsByteAndNoForm) {
  TBrokenStreamForm* form = nullptr;
  try {
    Application->CreateForm(form);
    ADD_FAILURE() << "CreateForm returned";
  } catch (const EFormError& error) {
    // The offset is taken from the error itself, because the byte number depends on the length of
    // the compiled stream. The check below then requires it to lie beyond the header, inside the
    // body.
    EXPECT_EQ(ExceptionMessage(error), "test.form(byte " + std::to_string(error.StreamOffset()) +
                                           "): active control number out of range");
    EXPECT_GT(error.StreamOffset(), FormStream::kHeaderSize);
  }
  EXPECT_EQ(form, nullptr);
  EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST(FormBuilderTest, TheReportOfABrokenDescriptionKeepsTextPastANul) {
  // The length is given explicitly; built from the bare literal, the string would stop at the NUL
  // and hold only "a".
  const std::string name("a\0b", 3);
  const EFormError error("test.form", TFormPos{2, 3}, "unknown class 'T" + name + "'");
  // Reading the message through a C string would cut it off after "Ta". An exception that is not
  // an EFormError comes back with its plain text, as the next line checks.
  EXPECT_EQ(ExceptionMessage(error), "test.form(2:3): unknown class 'T" + name + "'");
  EXPECT_EQ(ExceptionMessage(std::runtime_error("plain")), "plain");
}

// ---- placement ---------------------------------------------------------------------

TEST(FormBuilderTest, ScreenCentredFormIsCentredByItsFrame) {
  TTestForm form(
      "object frmTest: TfrmTest\n"
      "  BorderStyle = bsDialog\n"
      "  ClientHeight = 91\n"
      "  ClientWidth = 173\n"
      "  Position = poScreenCenter\n"
      "end\n",
      {});
  form.Load();
  form.Show();
  // The size of the frame is settled only once the window system has shown the window, so the
  // geometry is read after this.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Handle()));
  // The available area leaves out task bars and docks, so its centre can differ from that of the
  // whole screen.
  const QRect screen = form.Handle()->screen()->availableGeometry();
  const QPoint offset = form.Handle()->frameGeometry().center() - screen.center();
  // One pixel of slack, since centres are whole numbers and an odd size within an even one, or the
  // reverse, cannot be centred exactly. The signed offset is printed on failure to show the
  // direction.
  EXPECT_LE(std::abs(offset.x()), 1) << offset.x();
  EXPECT_LE(std::abs(offset.y()), 1) << offset.y();
  // Centring goes by the outer frame but must not take the frame out of the client area, which
  // keeps its stored size.
  EXPECT_EQ(form.ClientWidth(), 173);
  EXPECT_EQ(form.ClientHeight(), 91);
}

}  // namespace
