// SPDX-License-Identifier: GPL-3.0-or-later
// Every property a stored form can set reaches its control: one row per
// property (and per class where the classes differ), a value other than the
// control's default, and what the widget then shows or answers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "test_form.h"
#include "vcl/combobox.h"
#include "vcl/stored/formstream.h"

namespace {

// Turns each row of a table into a small form description, loads it through TTestForm and asks the
// resulting Qt widgets whether the stored value arrived. The fixture's SetUp joins a row's lines
// into one description, installs recording handlers, loads the form and, for rows that need it,
// shows it and waits for exposure. The row's Check then runs with the fixture as its argument,
// reading widgets through its accessors and handler runs through its call list. A separate test
// walks the stream's property list and fails for a property that no row's name begins with.
class PropertyTest;

// One control nested in the form. Lines must carry its own indentation and end each line with a
// newline, because SetUp puts the closing "end" straight after it.
struct TStoredObject {
  std::string Name;
  std::string ClassName;
  std::string Lines{};  // its properties, one "Name = value" a line
};

// A row: the form's own lines, its controls and what the widgets then show.
struct TPropertyCase {
  // Serves as the test's name suffix, so it must be unique and hold just letters, digits or
  // underscores. It must also begin with the stored property name, dots removed, for the coverage
  // test at the end to count the row.
  const char* Name;
  // Goes right after the form's header line, so it needs two-space indentation and a newline after
  // each line.
  std::string FormLines{};
  // Written to the description in this order, which is also the order of the published fields.
  std::vector<TStoredObject> Controls{};
  bool Shown = false;  // checked once the form is shown (focus, placement, sizing to fit)
  // Called once loading, and showing where asked for, has succeeded. It gets the fixture by
  // reference, which is why PropertyTest is declared ahead of this struct.
  std::function<void(PropertyTest&)> Check;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in messages instead
// of the bytes of the struct.
void PrintTo(const TPropertyCase& c, std::ostream* out) { *out << c.Name; }

// Picks the published field type that the loader's binding will test the control against. Class
// names not listed fall through to TComboBox, so a row with a new control class needs its own line
// here; otherwise Fits would look for a combo box and refuse the control.
TTestForm::TField FieldOf(const TStoredObject& object) {
  if (object.ClassName == "TEdit") return TTestForm::Field<TEdit>(object.Name);
  if (object.ClassName == "TLabel") return TTestForm::Field<TLabel>(object.Name);
  if (object.ClassName == "TPanel") return TTestForm::Field<TPanel>(object.Name);
  if (object.ClassName == "THeaderControl") return TTestForm::Field<THeaderControl>(object.Name);
  return TTestForm::Field<TComboBox>(object.Name);
}

// Owns one form per row, built in SetUp and destroyed in TearDown. The accessors are public
// because the rows' lambdas are not members of the fixture.
class PropertyTest : public testing::TestWithParam<TPropertyCase> {
 protected:
  void SetUp() override {
    const TPropertyCase& c = GetParam();
    // For the row "Left" the finished text is the form header, then "object edt: TEdit", "Left =
    // 7" and "end" nested in it, then the form's own "end".
    std::string text = "object frmProps: TfrmTest\n" + c.FormLines;
    std::vector<TTestForm::TField> fields;
    for (const TStoredObject& object : c.Controls) {
      text += "  object " + object.Name + ": " + object.ClassName + "\n" + object.Lines + "  end\n";
      fields.push_back(FieldOf(object));
    }
    // A window of no size is never exposed.
    if (c.Shown && c.FormLines.find("ClientWidth") == std::string::npos)
      text.insert(text.find('\n') + 1, "  ClientWidth = 200\n  ClientHeight = 100\n");
    text += "end\n";
    form_ = std::make_unique<TTestForm>(text, fields);
    // These names have to match the methods TTestForm publishes, which look up their action in
    // Methods by name. They are filled before Load because OnCreate already runs during loading.
    // The closure keeps the fixture's address, so the form must not outlive the fixture.
    for (const char* handler : {"FormCreate", "boxExit", "cbxChange"})
      form_->Methods[handler] = [this, handler](TObject* sender) {
        calls.emplace_back(handler, sender);
      };
    // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no Check sees a
    // half-loaded form. The whole description is printed with the failure.
    ASSERT_NO_THROW(form_->Load()) << text;
    if (c.Shown) {
      form_->Show();
      // Focus, placement and key events depend on a window that is really on screen, so the Check
      // must not start before this.
      ASSERT_TRUE(QTest::qWaitForWindowExposed(form_->Handle()));
    }
  }
  void TearDown() override { form_.reset(); }

 public:
  [[nodiscard]] TTestForm& form() const { return *form_; }
  [[nodiscard]] TControl* control(std::string_view name) const {
    return form_->Get<TControl>(name);
  }
  template <class TWidget>
  [[nodiscard]] TWidget* widget(std::string_view name) const {
    // The cast also checks that the control is backed by the expected Qt class; a mismatch is
    // recorded under the control's name and gives null.
    auto* shown = qobject_cast<TWidget*>(control(name)->Handle());
    EXPECT_NE(shown, nullptr) << name;
    return shown;
  }
  // Sends the key to whichever widget has the focus in the application, so a form must be shown
  // and focused first.
  static void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
  [[nodiscard]] QWidget* focused() const { return QApplication::focusWidget(); }

  // Senders are plain pointers into the form, valid until TearDown destroys it.
  std::vector<std::pair<std::string, TObject*>> calls;  // the handlers run, with their senders

 private:
  std::unique_ptr<TTestForm> form_;
};

// For rows about the form itself: a control with no property lines, so whatever it shows comes
// from defaults or from the form.
const TStoredObject kPlainEdit{"edt", "TEdit", ""};
const QColor kLime(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kNavy(0, 0, 128);
// Boxes edtA, edtB, ..., the first focused when the form shows.
const std::string kFirstBoxActive = "  ActiveControl = edtA\n";

// Tab from the first box leads to the box named.
std::function<void(PropertyTest&)> TabFromTheFirstBoxTo(std::string name) {
  // The closure owns its copy of the name, since it runs long after this function has returned.
  return [name = std::move(name)](PropertyTest& t) {
    // Confirms that ActiveControl took effect; a Tab from any other box would prove nothing.
    ASSERT_EQ(t.focused(), t.control("edtA")->Handle());
    PropertyTest::tab();
    // The boxes are described in the order edtA, edtB, edtC. In the TabOrder row they carry 0, 2
    // and 1, so Tab must reach edtC; going by description order would give edtB. In the TabStop
    // row edtB is passed over, with the same result.
    EXPECT_EQ(t.focused(), t.control(name)->Handle());
  };
}

// Must stay below the constants it copies, because objects in one source file are initialised in
// the order they are defined.
const TPropertyCase kCases[] = {
    {.Name = "Left",
     .Controls = {{"edt", "TEdit", "    Left = 7\n"}},
     .Check = [](PropertyTest& t) { EXPECT_EQ(t.control("edt")->Handle()->x(), 7); }},
    {.Name = "Top",
     .Controls = {{"edt", "TEdit", "    Top = 9\n"}},
     .Check = [](PropertyTest& t) { EXPECT_EQ(t.control("edt")->Handle()->y(), 9); }},
    {.Name = "Width",
     .Controls = {{"edt", "TEdit", "    Width = 33\n"}},
     .Check = [](PropertyTest& t) { EXPECT_EQ(t.control("edt")->Handle()->width(), 33); }},
    {.Name = "Height",
     .Controls = {{"edt", "TEdit", "    Height = 17\n"}},
     .Check = [](PropertyTest& t) { EXPECT_EQ(t.control("edt")->Handle()->height(), 17); }},
    {.Name = "Tag",
     .Controls = {{"edt", "TEdit", "    Tag = 42\n"}},
     .Check = [](PropertyTest& t) { EXPECT_EQ(t.control("edt")->Tag, 42); }},
    {.Name = "ColorOfAnEdit",
     .Controls = {{"edt", "TEdit", "    Color = clYellow\n"}},
     .Check =
         [](PropertyTest& t) {
           // An edit paints its text area with the Base role, whereas the panel in the next row is
           // checked through Window.
           EXPECT_EQ(t.widget<QLineEdit>("edt")->palette().color(QPalette::Base), kYellow);
         }},
    {.Name = "ColorOfAPanel",
     .Controls = {{"pnl", "TPanel", "    Color = clLime\n"}},
     .Check =
         [](PropertyTest& t) {
           EXPECT_EQ(t.control("pnl")->Handle()->palette().color(QPalette::Window), kLime);
         }},
    {.Name = "ParentFont",
     .FormLines = "  Font.Name = 'DejaVu Serif'\n",
     .Controls = {{"edt", "TEdit", "    ParentFont = False\n"}},
     .Check =  // its own font, the toolkit's for the layout's "MS Sans Serif"
     [](PropertyTest& t) {
#ifdef _WIN32
       // Windows' substitute for the name (the form layout tests check which).
       EXPECT_NE(t.control("edt")->Handle()->font().family(), "DejaVu Serif");
#else
       // The form's font is DejaVu Serif, so an edit still following its parent would answer with
       // that name.
       EXPECT_EQ(t.control("edt")->Handle()->font().family(), "DejaVu Sans Condensed");
#endif
     }},
    {.Name = "FontName",
     .Controls = {{"edt", "TEdit", "    ParentFont = False\n    Font.Name = 'DejaVu Serif'\n"}},
     .Check =
         [](PropertyTest& t) {
           EXPECT_EQ(t.control("edt")->Handle()->font().family(), "DejaVu Serif");
         }},
    {.Name = "FontNameOfTheForm",
     .FormLines = "  Font.Name = 'DejaVu Serif'\n",
     .Controls = {kPlainEdit},
     .Check =
         [](PropertyTest& t) {
           EXPECT_EQ(t.form().Handle()->font().family(), "DejaVu Serif");
           // The edit sets no font of its own, so this shows the form's font being inherited.
           EXPECT_EQ(t.control("edt")->Handle()->font().family(), "DejaVu Serif");
         }},
    {.Name = "FontHeight",
     .Controls = {{"edt", "TEdit", "    ParentFont = False\n    Font.Height = -19\n"}},
     .Check =
         [](PropertyTest& t) { EXPECT_EQ(t.control("edt")->Handle()->font().pixelSize(), 19); }},
    {.Name = "FontColor",
     .Controls = {{"pnl", "TPanel", "    ParentFont = False\n    Font.Color = clNavy\n"}},
     .Check =
         [](PropertyTest& t) {
           EXPECT_EQ(t.control("pnl")->Handle()->palette().color(QPalette::WindowText), kNavy);
         }},
    {.Name = "FontStyle",
     .Controls = {{"edt", "TEdit",
                   "    ParentFont = False\n"
                   "    Font.Style = [fsBold, fsItalic, fsUnderline, fsStrikeOut]\n"}},
     .Check =
         [](PropertyTest& t) {
           const QFont font = t.control("edt")->Handle()->font();
           EXPECT_TRUE(font.bold());
           EXPECT_TRUE(font.italic());
           EXPECT_TRUE(font.underline());
           EXPECT_TRUE(font.strikeOut());
         }},
    {.Name = "TabOrder",
     .FormLines = kFirstBoxActive,
     .Controls = {{"edtA", "TEdit", "    TabOrder = 0\n"},
                  {"edtB", "TEdit", "    TabOrder = 2\n"},
                  {"edtC", "TEdit", "    TabOrder = 1\n"}},
     .Shown = true,
     .Check = TabFromTheFirstBoxTo("edtC")},
    {.Name = "TabStop",
     .FormLines = kFirstBoxActive,
     .Controls = {{"edtA", "TEdit", ""},
                  {"edtB", "TEdit", "    TabStop = False\n"},
                  {"edtC", "TEdit", ""}},
     .Shown = true,
     .Check = TabFromTheFirstBoxTo("edtC")},
    {.Name = "OnExit",
     .FormLines = kFirstBoxActive,
     .Controls = {{"edtA", "TEdit", "    OnExit = boxExit\n"}, {"edtB", "TEdit", ""}},
     .Shown = true,
     .Check =
         [](PropertyTest& t) {
           PropertyTest::tab();
           // Asserted before indexing, so that a handler that never ran fails here rather than
           // reading past the end.
           ASSERT_EQ(t.calls.size(), 1U);
           EXPECT_EQ(t.calls[0].first, "boxExit");
           // The sender is the box being left, not edtB, which receives the focus.
           EXPECT_EQ(t.calls[0].second, t.control("edtA"));
         }},
    {.Name = "Text",
     .Controls = {{"edt", "TEdit", "    Text = 'abc'\n"}},
     .Check = [](PropertyTest& t) { EXPECT_EQ(t.widget<QLineEdit>("edt")->text(), "abc"); }},
    {.Name = "AutoSelect",  // a box focused by code keeps its text unselected
     .FormLines = kFirstBoxActive,
     .Controls = {{"edtA", "TEdit", ""},
                  {"edtB", "TEdit", "    Text = '12'\n    AutoSelect = False\n"}},
     .Shown = true,
     .Check =
         [](PropertyTest& t) {
           // The focus starts in edtA, so this is a real move made by code, not the initial focus
           // given when the form shows.
           dynamic_cast<TEdit*>(t.control("edtB"))->SetFocus();
           ASSERT_EQ(t.focused(), t.control("edtB")->Handle());
           EXPECT_EQ(t.widget<QLineEdit>("edtB")->selectedText(), "");
         }},
    {.Name = "CaptionOfTheForm",
     .FormLines = "  Caption = 'Sums'\n",
     .Controls = {kPlainEdit},
     .Check = [](PropertyTest& t) { EXPECT_EQ(t.form().Handle()->windowTitle(), "Sums"); }},
    {.Name = "CaptionOfALabel",
     .Controls = {{"lbl", "TLabel", "    Caption = 'Sums'\n"}},
     .Check = [](PropertyTest& t) { EXPECT_EQ(t.widget<QLabel>("lbl")->text(), "Sums"); }},
    {.Name = "CaptionOfAPanel",
     .Controls = {{"pnl", "TPanel", "    Caption = '3'\n"}},
     .Check = [](PropertyTest& t) { EXPECT_EQ(t.widget<QLabel>("pnl")->text(), "3"); }},
    {.Name = "AlignmentCentred",
     .Controls = {{"lbl", "TLabel", "    Alignment = taCenter\n    Caption = 'X'\n"}},
     .Check =
         [](PropertyTest& t) {
           // The label's alignment also holds vertical flags; the mask leaves just the horizontal
           // part to compare.
           EXPECT_EQ(t.widget<QLabel>("lbl")->alignment() & Qt::AlignHorizontal_Mask,
                     Qt::AlignHCenter);
         }},
    {.Name = "AlignmentRight",
     .Controls = {{"lbl", "TLabel", "    Alignment = taRightJustify\n    Caption = 'X'\n"}},
     .Check =
         [](PropertyTest& t) {
           EXPECT_EQ(t.widget<QLabel>("lbl")->alignment() & Qt::AlignHorizontal_Mask,
                     Qt::AlignRight);
         }},
    {.Name = "AutoSize",
     .Controls =
         {{"lbl", "TLabel",
           "    Width = 10\n    AutoSize = False\n    Caption = 'A caption wider than ten'\n"}},
     .Shown = true,
     .Check = [](PropertyTest& t) { EXPECT_EQ(t.control("lbl")->Handle()->width(), 10); }},
    {.Name = "Transparent",
     .FormLines = "  Color = clLime\n",
     .Controls = {{"lbl", "TLabel", "    Color = clYellow\n    Transparent = True\n"}},
     .Check =  // the form's colour shows through
     [](PropertyTest& t) { EXPECT_FALSE(t.control("lbl")->Handle()->autoFillBackground()); }},
    {.Name = "BevelWidth",
     .Controls = {{"pnl", "TPanel", "    BevelWidth = 3\n"}},
     .Check = [](PropertyTest& t) { EXPECT_EQ(t.widget<QLabel>("pnl")->lineWidth(), 3); }},
    {.Name = "DragReorder",
     .Controls = {{"hdr", "THeaderControl", "    DragReorder = True\n"}},
     .Check =
         [](PropertyTest& t) { EXPECT_TRUE(t.widget<QHeaderView>("hdr")->sectionsMovable()); }},
    {.Name = "Sections",
     .Controls = {{"hdr", "THeaderControl",
                   "    Sections = <\n"
                   "      item\n        Width = 30\n        Text = 'a'\n"
                   "        Alignment = taCenter\n      end\n"
                   "      item\n        Width = 45\n        Text = 'b'\n      end>\n"}},
     .Check =
         [](PropertyTest& t) {
           QHeaderView* header = t.widget<QHeaderView>("hdr");
           ASSERT_EQ(header->count(), 2);
           EXPECT_EQ(header->sectionSize(0), 30);
           EXPECT_EQ(header->sectionSize(1), 45);
           QAbstractItemModel* model = header->model();
           EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "a");
           EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "b");
           // The model answers with a variant holding combined flags, reduced here to the
           // horizontal part.
           const auto alignment = [&](int section) {
             return model->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole)
                        .value<Qt::Alignment>() &
                    Qt::AlignHorizontal_Mask;
           };
           EXPECT_EQ(alignment(0), Qt::AlignHCenter);
           // The second item stores no alignment, so this checks the default and that the first
           // item's centring did not carry over.
           EXPECT_EQ(alignment(1), Qt::AlignLeft);
         }},
    {.Name = "Items",
     .Controls = {{"cbx", "TComboBox", "    Items.Strings = (\n      'One'\n      'Two')\n"}},
     .Check =
         [](PropertyTest& t) {
           auto* combo = t.widget<QComboBox>("cbx");
           ASSERT_EQ(combo->count(), 2);
           EXPECT_EQ(combo->itemText(0), "One");
           EXPECT_EQ(combo->itemText(1), "Two");
         }},
    {.Name = "OnChange",
     .FormLines = "  ActiveControl = cbx\n",
     .Controls = {{"cbx", "TComboBox",
                   "    Items.Strings = (\n      'One'\n      'Two')\n    OnChange = cbxChange\n"}},
     .Shown = true,
     .Check =
         [](PropertyTest& t) {
           // Of the two items only "Two" begins with this letter. The single keystroke must lead
           // to exactly one call, with the combo box control as sender.
           QTest::keyClicks(t.focused(), "t");
           ASSERT_EQ(t.calls.size(), 1U);
           EXPECT_EQ(t.calls[0].first, "cbxChange");
           EXPECT_EQ(t.calls[0].second, t.control("cbx"));
         }},
    {.Name = "ClientWidth",
     .FormLines = "  ClientWidth = 210\n",
     .Controls = {kPlainEdit},
     .Check = [](PropertyTest& t) { EXPECT_EQ(t.form().Handle()->width(), 210); }},
    {.Name = "ClientHeight",
     .FormLines = "  ClientHeight = 95\n",
     .Controls = {kPlainEdit},
     .Check = [](PropertyTest& t) { EXPECT_EQ(t.form().Handle()->height(), 95); }},
    {.Name = "BorderStyle",
     .FormLines = "  BorderStyle = bsNone\n",
     .Controls = {kPlainEdit},
     .Check =
         [](PropertyTest& t) {
           EXPECT_TRUE(t.form().Handle()->windowFlags().testFlag(Qt::FramelessWindowHint));
         }},
    {.Name = "Position",
     .FormLines = "  ClientWidth = 200\n  ClientHeight = 100\n  Position = poScreenCenter\n",
     .Controls = {kPlainEdit},
     .Shown = true,
     .Check =
         [](PropertyTest& t) {
           // The row stores both sizes, so SetUp adds none and the window is 200 by 100 inside its
           // frame.
           const QWidget* window = t.form().Handle();
           const QRect available = window->screen()->availableGeometry();
           // Allows for whole-pixel rounding and compares the outer frame, not the client area.
           // The distance is the sum of both axes: one pixel off each way gives 2 and passes, two
           // across and one down gives 3 and fails.
           EXPECT_LE((window->frameGeometry().center() - available.center()).manhattanLength(), 2)
               << "at " << window->frameGeometry().x() << "," << window->frameGeometry().y();
         }},
    {.Name = "OnCreate",
     .FormLines = "  OnCreate = FormCreate\n",
     .Controls = {kPlainEdit},
     .Check =
         [](PropertyTest& t) {
           // The form is never shown in this row, so the one call must have come from Load.
           ASSERT_EQ(t.calls.size(), 1U);
           EXPECT_EQ(t.calls[0].first, "FormCreate");
           EXPECT_EQ(t.calls[0].second, &t.form());
         }},
};

TEST_P(PropertyTest, ReachesItsWidget) { GetParam().Check(*this); }

// Makes one test per row, named like "Stored/PropertyTest.ReachesItsWidget/Left", so a single
// property can be run with a filter.
INSTANTIATE_TEST_SUITE_P(Stored, PropertyTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TPropertyCase>& info) {
                           return std::string(info.param.Name);
                         });

// Every property the stream carries has its row above, by its stored name.
TEST(PropertyTableTest, EveryStoredPropertyHasARow) {
  std::vector<std::string> rows;
  for (const TPropertyCase& c : kCases) rows.emplace_back(c.Name);
  // Starts at 1, so the enumeration's value 0 needs no row. A property added to the stream is
  // picked up through kPropertyCount and fails here until it has a row.
  for (std::size_t i = 1; i < FormStream::kPropertyCount; ++i) {
    std::string name(FormStream::PropertyName(static_cast<FormStream::TProperty>(i)));
    // Test names cannot contain dots, so "Font.Name" is looked for as "FontName".
    std::erase(name, '.');
    if (name == "Items.Strings" || name == "ItemsStrings") name = "Items";
    // A prefix match lets one property have several rows: "Caption" is met by CaptionOfTheForm,
    // CaptionOfALabel or CaptionOfAPanel. The check does not stop at the first miss, so one run
    // lists every property without a row.
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                            [&](const std::string& row) { return row.starts_with(name); }))
        << name << " has no row";
  }
}

}  // namespace
