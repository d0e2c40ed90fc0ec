// SPDX-License-Identifier: GPL-3.0-or-later
// The paths a pupil exercises, timed with Google Benchmark on real widgets
// (offscreen): the answer rule, the form load, an exit event that reaches a
// verdict and a mode change clearing the grid.
#include <benchmark/benchmark.h>

#include <QColor>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>
#include <QtGlobal>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drill/drillmodes.h"
#include "rtl/graphics.h"
#include "rtl/sysutils.h"
#include "ui/gwmain.h"
#include "vcl/dialogs.h"
#include "vcl/forms.h"
#include "vcl/qt/test_seam.h"

namespace {

// A main form as the pupil sees it: loaded, shown and active.
struct ShownForm {
  ShownForm() : form(new TfrmGridwise(Application)) {
    form->Load();
    form->Show();
    for (int i = 0; i < 100; ++i) QCoreApplication::processEvents();
  }
  ~ShownForm() { delete form; }
  ShownForm(const ShownForm&) = delete;
  ShownForm& operator=(const ShownForm&) = delete;

  [[nodiscard]] std::vector<TEdit*> Boxes() const {
    std::vector<TEdit*> boxes;
    for (int i = 0; i < form->ComponentCount(); ++i)
      if (auto* box = dynamic_cast<TEdit*>(form->Components(i)); box != nullptr)
        boxes.push_back(box);
    return boxes;
  }
  // The box at column c, row r of the grid.
  [[nodiscard]] TEdit* Box(int column, int row) const {
    for (TEdit* box : Boxes())
      if (box->Left() == 28 + 40 * column && box->Top() == 16 + 20 * row) return box;
    return nullptr;
  }

  TfrmGridwise* form;
};

// Message boxes become no-ops while a benchmark runs: the box's own cost is
// the toolkit's, and a modal loop cannot be timed.
struct NoMessageBoxes {
  NoMessageBoxes() {
    TestSeam::ReplaceMessageBoxes([](const std::string& /*text*/, TMsgDlgType /*type*/) {});
  }
  ~NoMessageBoxes() { TestSeam::ReplaceMessageBoxes({}); }
  NoMessageBoxes(const NoMessageBoxes&) = delete;
  NoMessageBoxes& operator=(const NoMessageBoxes&) = delete;
};

struct Check {
  TDrillMode mode;
  TAnswerBox box;
  std::string text;
};

// Every box of the form in every mode, half answered right, half wrong,
// in the forms a pupil types them.
std::vector<Check> AllChecks(const std::vector<std::string>& names, const std::vector<int>& tags) {
  std::vector<Check> checks;
  for (const TModeInfo& info : kModes)
    for (std::size_t i = 0; i < names.size(); ++i) {
      const TDrillMode mode = info.Mode;
      const TAnswerBox box{names[i], tags[i]};
      const int right = ExpectedAnswer(mode, box);
      checks.push_back({mode, box, IntToStr(right)});
      checks.push_back({mode, box, IntToStr(right + 1 + static_cast<int>(i % 3))});
    }
  return checks;
}

void BM_CheckAnswer(benchmark::State& state) {
  std::vector<std::string> names;
  std::vector<int> tags;
  {
    const ShownForm shown;
    for (TEdit* box : shown.Boxes()) {
      names.push_back(box->Name());
      tags.push_back(box->Tag);
    }
  }
  const std::vector<Check> checks = AllChecks(names, tags);
  std::size_t i = 0;
  for ([[maybe_unused]] auto _ : state) {
    const Check& check = checks[i];
    benchmark::DoNotOptimize(CheckAnswer(check.mode, check.box, check.text));
    if (++i == checks.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(std::to_string(checks.size()) + " box/mode/text cases");
}
BENCHMARK(BM_CheckAnswer);

// A text that is no number: the rule raises, the handler reports it.
void BM_CheckAnswerNoNumber(benchmark::State& state) {
  const TAnswerBox box{"Edit13", 42};
  for ([[maybe_unused]] auto _ : state) {
    try {
      benchmark::DoNotOptimize(CheckAnswer(dmMultiplication, box, "1x"));
    } catch (const EConvertError& error) {
      benchmark::DoNotOptimize(error.what());
    }
  }
}
BENCHMARK(BM_CheckAnswerNoNumber);

void BM_StrToInt(benchmark::State& state) {
  static constexpr std::array<std::string_view, 8> kTexts{"0",  "7",   "81",  "-9",
                                                          "18", " 42", "$1F", "-2147483648"};
  std::size_t i = 0;
  for ([[maybe_unused]] auto _ : state) {
    benchmark::DoNotOptimize(StrToInt(kTexts[i]));
    i = (i + 1) % kTexts.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StrToInt);

// Parsing the stored description and building its 115 controls, then
// tearing them down again: what start-up pays before the window shows.
void BM_FormLoad(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    auto* form = new TfrmGridwise(Application);
    form->Load();
    benchmark::DoNotOptimize(form->cbxMode);
    delete form;
  }
  state.SetLabel("115 controls, built and destroyed");
}
BENCHMARK(BM_FormLoad)->Unit(benchmark::kMillisecond);

// The timed steps, each a function of its own so that an instruction count
// (callgrind --toggle-collect=...) can take exactly what the clock takes.
[[gnu::noinline]] void TimedTab(TForm* form, TWinControl* next) {
  form->MoveFocus(next, TFocusCause::Tab);
}
[[gnu::noinline]] void TimedModePick(TComboBox* modes) { modes->Change(); }

// Tab out of a box holding a right answer: the verdict colours the box and
// praises; the box's colour is reset between iterations, untimed.
void BM_ExitEventRight(benchmark::State& state) {
  const NoMessageBoxes quiet;
  const ShownForm shown;
  TEdit* box = shown.Box(6, 7);
  TEdit* next = shown.Box(7, 7);
  box->SetText(IntToStr(6 * 7));
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    box->SetColor(clWindow);
    shown.form->MoveFocus(box, TFocusCause::Code);  // leaving the empty box decides nothing
    QCoreApplication::processEvents();
    state.ResumeTiming();
    TimedTab(shown.form, next);
  }
  if (shown.form->ActiveControl() != next || box->Color() == clWindow)
    state.SkipWithError("the right answer was not accepted");
}
BENCHMARK(BM_ExitEventRight)->Unit(benchmark::kMicrosecond);

// Tab out of a box holding a wrong answer: the verdict keeps the focus
// there with its text selected, so the same move repeats as is.
void BM_ExitEventWrong(benchmark::State& state) {
  const NoMessageBoxes quiet;
  const ShownForm shown;
  TEdit* box = shown.Box(6, 7);
  TEdit* next = shown.Box(7, 7);
  box->SetText(IntToStr(6 * 7 + 1));
  shown.form->MoveFocus(box, TFocusCause::Code);
  int n = 0;
  for ([[maybe_unused]] auto _ : state) {
    shown.form->MoveFocus(next, TFocusCause::Tab);
    if (++n % 256 == 0) QCoreApplication::processEvents();
  }
  if (shown.form->ActiveControl() != box) state.SkipWithError("the wrong answer moved the focus");
}
BENCHMARK(BM_ExitEventWrong)->Unit(benchmark::kMicrosecond);

// A pick in the mode box with the whole grid answered and coloured: the
// handler sets the mode, caption and symbol and ClearCells empties all 100
// boxes. Filling them again is untimed.
void BM_ModeChange(benchmark::State& state) {
  const NoMessageBoxes quiet;
  const ShownForm shown;
  const std::vector<TEdit*> boxes = shown.Boxes();
  int mode = 0;
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    for (TEdit* box : boxes) {
      box->SetText("42");
      box->SetColor(ModeInfo(static_cast<TDrillMode>(mode)).Color);
    }
    shown.form->MoveFocus(shown.form->cbxMode, TFocusCause::Click);
    QCoreApplication::processEvents();
    mode = (mode + 1) % static_cast<int>(kModes.size());
    shown.form->cbxMode->SetItemIndex(mode);
    state.ResumeTiming();
    TimedModePick(shown.form->cbxMode);
  }
  if (shown.form->Mode() != static_cast<TDrillMode>(mode) || !boxes.front()->Text().empty())
    state.SkipWithError("the mode change did not clear the grid");
  state.SetLabel(std::to_string(boxes.size()) + " boxes");
}
BENCHMARK(BM_ModeChange)->Unit(benchmark::kMicrosecond);

// ---- the same work in plain Qt, for the ratios -------------------------------

// The bare window's 100 line edits, as bare_window builds them.
QWidget* NewBareWindow() {
  auto* window = new QWidget;
  window->setFixedSize(428, 245);
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 10; ++column)
      (new QLineEdit(window))->setGeometry(28 + 40 * column, 16 + 20 * row, 40, 21);
  return window;
}

void SetBase(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, color);
  widget->setPalette(palette);
}

[[gnu::noinline]] void TimedClear(const QList<QLineEdit*>& boxes, const QColor& white) {
  for (QLineEdit* box : boxes) {
    box->setText(QString());
    SetBase(box, white);
  }
}

void BM_FloorBuild(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) delete NewBareWindow();
  state.SetLabel("100 line edits, built and destroyed");
}
BENCHMARK(BM_FloorBuild)->Unit(benchmark::kMillisecond);

// Emptying and whitening 100 filled, coloured line edits of a shown window.
void BM_FloorClear(benchmark::State& state) {
  const std::unique_ptr<QWidget> window(NewBareWindow());
  window->show();
  window->activateWindow();
  for (int i = 0; i < 100; ++i) QCoreApplication::processEvents();
  const auto boxes = window->findChildren<QLineEdit*>();
  const QColor white = window->palette().color(QPalette::Base);
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    for (QLineEdit* box : boxes) {
      box->setText(QStringLiteral("42"));
      SetBase(box, Qt::green);
    }
    QCoreApplication::processEvents();
    state.ResumeTiming();
    TimedClear(boxes, white);
  }
  state.SetLabel(std::to_string(boxes.size()) + " line edits");
}
BENCHMARK(BM_FloorClear)->Unit(benchmark::kMicrosecond);

// The plain Qt exit event: Tab from one line edit to the next in the bare
// window, and the verdict's own toolkit work (message boxes aside, as for ours).
struct FloorWindow {
  FloorWindow() : window(NewBareWindow()) {
    window->show();
    window->activateWindow();
    for (int i = 0; i < 100; ++i) QCoreApplication::processEvents();
    const auto boxes = window->findChildren<QLineEdit*>();
    box = boxes[76];
    next = boxes[77];
    white = box->palette().color(QPalette::Base);
    const TColor color = ModeInfo(dmMultiplication).Color;
    right = QColor(RedOf(color), GreenOf(color), BlueOf(color));
  }
  std::unique_ptr<QWidget> window;
  QLineEdit* box;
  QLineEdit* next;
  QColor white, right;
};

// A right answer: the focus moves on and the box is coloured.
[[gnu::noinline]] void TimedExitRight(QLineEdit* box, QLineEdit* next, const QColor& right) {
  next->setFocus(Qt::TabFocusReason);
  SetBase(box, right);
}
// A wrong answer: the focus comes back with the text selected.
[[gnu::noinline]] void TimedExitWrong(QLineEdit* box, QLineEdit* next) {
  next->setFocus(Qt::TabFocusReason);
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
}

void BM_FloorExitRight(benchmark::State& state) {
  const FloorWindow floor;
  floor.box->setText(QStringLiteral("42"));
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    SetBase(floor.box, floor.white);
    floor.box->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    TimedExitRight(floor.box, floor.next, floor.right);
  }
  if (!floor.next->hasFocus()) state.SkipWithError("the focus did not move");
}
BENCHMARK(BM_FloorExitRight)->Unit(benchmark::kMicrosecond);

void BM_FloorExitWrong(benchmark::State& state) {
  const FloorWindow floor;
  floor.box->setText(QStringLiteral("43"));
  floor.box->setFocus(Qt::OtherFocusReason);
  int n = 0;
  for ([[maybe_unused]] auto _ : state) {
    TimedExitWrong(floor.box, floor.next);
    if (++n % 256 == 0) QCoreApplication::processEvents();
  }
  if (!floor.box->hasFocus()) state.SkipWithError("the focus did not come back");
}
BENCHMARK(BM_FloorExitWrong)->Unit(benchmark::kMicrosecond);

}  // namespace
