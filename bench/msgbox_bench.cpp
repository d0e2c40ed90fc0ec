// SPDX-License-Identifier: GPL-3.0-or-later
// How long a message box takes to be on the screen, for the texts that are
// hardest to lay out, up to 1 MiB: from the call that reports a pasted text
// as no number until the box has painted itself once (in a real X window
// when make bench runs it, offscreen by default); and the
// whole answer, from Tab out of a box holding the text, which adds what the
// toolkit's line edit spends on it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>

#include "rtl/sysutils.h"
#include "ui/gwmain.h"
#include "vcl/forms.h"

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

// `head`, then `tail` (GCC 12 warns, wrongly, of "e" + a temporary string).
std::string Then(std::string head, const std::string& tail) {
  head += tail;
  return head;
}

// `unit` repeated until the text holds `bytes` bytes of UTF-8, then `tail`.
std::string Repeated(const std::string& unit, std::size_t bytes, const std::string& tail = {}) {
  std::string text;
  text.reserve(bytes + unit.size() + tail.size());
  while (text.size() + unit.size() + tail.size() <= bytes) text += unit;
  return text + tail;
}

const std::string kAlef = "\xD7\x90";             // Hebrew letter alef
const std::string kRingAbove = "\xCC\x8A";        // combining ring above
const std::string kRightToLeft = "\xE2\x80\xAE";  // right-to-left override
const std::string kIdeograph = "\xE4\xB8\xAD";    // a CJK ideograph
// An Arabic word (marhaban), joined and shaped, between Latin words and digits.
const std::string kArabicAndLatin = "12 plus \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 x7 ";

// Notices the first paint of the open box; the next timer tick comes after
// the whole box is painted.
class PaintWatch : public QObject {
 public:
  bool painted = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      const QWidget* box = QApplication::activeModalWidget();
      if (box != nullptr && static_cast<QWidget*>(watched)->window() == box) painted = true;
    }
    return false;
  }
};

// The box closed as soon as it has painted, while `answer` runs.
void CloseOnceOnScreen(const std::function<void()>& answer) {
  PaintWatch watch;
  QCoreApplication::instance()->installEventFilter(&watch);
  QTimer closer;
  closer.setInterval(0);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* box = QApplication::activeModalWidget(); box != nullptr && watch.painted)
      box->close();
  });
  closer.start();
  answer();
}

// One pasted text refused, as the pupil sees it: the conversion error goes
// to the error report, whose box is closed as soon as it has painted.
void ReportAsNoNumber(const std::string& pasted) {
  CloseOnceOnScreen([&] {
    try {
      benchmark::DoNotOptimize(StrToInt(pasted));
    } catch (const EConvertError& error) {
      Application->ShowException(error);
    }
  });
}

void BM_MessageBoxOnScreen(benchmark::State& state, const std::string& pasted) {
  for ([[maybe_unused]] auto _ : state) ReportAsNoNumber(pasted);
  state.SetLabel(std::to_string(pasted.size()) + " bytes pasted");
}

// The whole answer as the pupil meets it: the text in the box of column 2,
// row 3 of the shown main form, Tab, until the box that answers has painted.
void BM_AnswerOnScreen(benchmark::State& state, const std::string& pasted) {
  auto* form = new TfrmGridwise(Application);
  form->Load();
  form->Show();
  for (int i = 0; i < 100; ++i) QCoreApplication::processEvents();
  TEdit* box = nullptr;
  TEdit* next = nullptr;
  for (int i = 0; i < form->ComponentCount(); ++i)
    if (auto* edit = dynamic_cast<TEdit*>(form->Components(i)); edit != nullptr) {
      if (edit->Left() == 28 + 40 * 2 && edit->Top() == 16 + 20 * 3) box = edit;
      if (edit->Left() == 28 + 40 * 3 && edit->Top() == 16 + 20 * 3) next = edit;
    }
  box->SetText(pasted);
  form->MoveFocus(box, TFocusCause::Code);
  QCoreApplication::processEvents();
  for ([[maybe_unused]] auto _ : state)
    CloseOnceOnScreen([&] { form->MoveFocus(next, TFocusCause::Tab); });
  if (form->ActiveControl() != box) state.SkipWithError("the text was taken as an answer");
  delete form;
  state.SetLabel(std::to_string(pasted.size()) + " bytes in the box");
}

// The toolkit's own part of it, in plain Qt: a line edit holding the text
// loses the focus, gets it back with all selected, and is painted again.
void BM_FloorRefocus(benchmark::State& state, const std::string& pasted) {
  QWidget window;
  window.setFixedSize(428, 245);
  auto* edit = new QLineEdit(&window);
  auto* next = new QLineEdit(&window);
  edit->setGeometry(108, 76, 40, 21);
  next->setGeometry(148, 76, 40, 21);
  edit->setMaxLength(std::numeric_limits<int>::max());
  window.show();
  window.activateWindow();
  edit->setText(QString::fromStdString(pasted));
  edit->setFocus(Qt::OtherFocusReason);
  for (int i = 0; i < 100; ++i) QCoreApplication::processEvents();
  for ([[maybe_unused]] auto _ : state) {
    next->setFocus(Qt::TabFocusReason);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    edit->repaint();
  }
  state.SetLabel(std::to_string(pasted.size()) + " bytes in a line edit");
}

BENCHMARK_CAPTURE(BM_MessageBoxOnScreen, short, std::string("abc"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MessageBoxOnScreen, mixed_direction_32k, std::string(16383, 'a') + kAlef)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MessageBoxOnScreen, combining_marks_32k,
                  Then("e", Repeated(kRingAbove, 2 * 32766 + 1)))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MessageBoxOnScreen, digits_1MiB, std::string(kMiB, '7'))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MessageBoxOnScreen, words_1MiB, Repeated("12 x ", kMiB))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MessageBoxOnScreen, lines_1MiB, Repeated("\n", kMiB - 2, "12"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MessageBoxOnScreen, tabs_1MiB, Repeated("\t", kMiB - 2, "12"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MessageBoxOnScreen, mixed_direction_1MiB,
                  Repeated(std::string(15, 'a') + kAlef, kMiB))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MessageBoxOnScreen, arabic_and_latin_1MiB, Repeated(kArabicAndLatin, kMiB))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MessageBoxOnScreen, combining_marks_1MiB,
                  Then("e", Repeated(kRingAbove, kMiB - 1)))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MessageBoxOnScreen, right_to_left_1MiB,
                  Then(kRightToLeft, std::string(kMiB - 3, '1')))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MessageBoxOnScreen, ideographs_1MiB, Repeated(kIdeograph, kMiB))
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(BM_AnswerOnScreen, mixed_direction_32k, std::string(16383, 'a') + kAlef)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnswerOnScreen, combining_marks_32k,
                  Then("e", Repeated(kRingAbove, 2 * 32766 + 1)))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnswerOnScreen, digits_1MiB, std::string(kMiB, '7'))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnswerOnScreen, mixed_direction_1MiB,
                  Repeated(std::string(15, 'a') + kAlef, kMiB))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnswerOnScreen, arabic_and_latin_32k, Repeated(kArabicAndLatin, 32768))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnswerOnScreen, arabic_and_latin_1MiB, Repeated(kArabicAndLatin, kMiB))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FloorRefocus, arabic_and_latin_32k, Repeated(kArabicAndLatin, 32768))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FloorRefocus, arabic_and_latin_1MiB, Repeated(kArabicAndLatin, kMiB))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FloorRefocus, mixed_direction_32k, std::string(16383, 'a') + kAlef)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FloorRefocus, combining_marks_32k,
                  Then("e", Repeated(kRingAbove, 2 * 32766 + 1)))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FloorRefocus, digits_1MiB, std::string(kMiB, '7'))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FloorRefocus, mixed_direction_1MiB,
                  Repeated(std::string(15, 'a') + kAlef, kMiB))
    ->Unit(benchmark::kMillisecond);

}  // namespace
