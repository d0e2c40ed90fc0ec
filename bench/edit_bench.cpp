// SPDX-License-Identifier: GPL-3.0-or-later
// Keys in an answer box against the same keys in a plain QLineEdit, on real
// widgets (offscreen): one key in a box holding 100,000 characters, and
// 10,000 keys typed fast into an empty box. The plain line edit has our
// boxes' font and one level of undo, so both do the same work.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "ui/gwmain.h"
#include "vcl/forms.h"

namespace {

constexpr int kLongText = 100000;
constexpr int kFastKeys = 10000;

// The main form on the screen with the focus in its top-left box.
struct ShownForm {
  ShownForm() : form(new TfrmGridwise(Application)) {
    form->Load();
    form->Show();
    for (int i = 0; i < 100; ++i) QCoreApplication::processEvents();
    box = form->edt00;
  }
  ~ShownForm() { delete form; }
  ShownForm(const ShownForm&) = delete;
  ShownForm& operator=(const ShownForm&) = delete;

  TfrmGridwise* form;
  TEdit* box;
};

// Plain Qt's line edit with one level of undo, as ours has: the text before
// the last edit kept, the toolkit's own history dropped after each key.
class OneUndoLineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    QString before = text();
    QLineEdit::keyPressEvent(event);
    if (isUndoAvailable()) {
      undo_ = std::move(before);
      const int caret = cursorPosition();
      setText(text());  // the same text, no history
      setCursorPosition(caret);
    }
  }

 private:
  QString undo_;
};

// The font our boxes show their text in, read off a box of a shown form.
QFont BoxFont() {
  auto* form = new TfrmGridwise(Application);
  form->Load();
  form->Show();
  QCoreApplication::processEvents();
  QFont font = form->edt00->Handle()->font();
  delete form;
  return font;
}

// A plain line edit on a window of its own, in our boxes' font, with one
// level of undo, focused.
struct PlainLineEdit {
  PlainLineEdit() : window(new QWidget), edit(new OneUndoLineEdit(window.get())) {
    window->resize(428, 245);
    edit->setGeometry(28, 16, 40, 21);
    edit->setFont(BoxFont());
    edit->setMaxLength(std::numeric_limits<int>::max());
    window->show();
    window->activateWindow();
    edit->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 100; ++i) QCoreApplication::processEvents();
  }
  std::unique_ptr<QWidget> window;
  QLineEdit* edit;
};

// A digit typed at the end and taken back: the text is as long after as before.
void KeyAndBackspace(QWidget* target) {
  QTest::keyClick(target, Qt::Key_5);
  QTest::keyClick(target, Qt::Key_Backspace);
}

void TypeFast(QWidget* target) {
  for (int i = 0; i < kFastKeys; ++i) QTest::keyClick(target, static_cast<char>('0' + i % 10));
  QCoreApplication::processEvents();  // the box drawn once with all of it
}

void BM_KeyInLongBox(benchmark::State& state) {
  const ShownForm shown;
  shown.box->SetText(std::string(kLongText, '7'));
  QWidget* target = shown.box->Handle();
  QTest::keyClick(target, Qt::Key_End);
  int n = 0;
  for ([[maybe_unused]] auto _ : state) {
    KeyAndBackspace(target);
    if (++n % 64 == 0) QCoreApplication::processEvents();
  }
  if (shown.box->Text().size() != kLongText) state.SkipWithError("the keys did not edit the box");
  state.SetLabel("a digit and Backspace at the end of 100,000 characters");
}
BENCHMARK(BM_KeyInLongBox)->Unit(benchmark::kMicrosecond);

void BM_FloorKeyInLongBox(benchmark::State& state) {
  const PlainLineEdit plain;
  plain.edit->setText(QString(kLongText, u'7'));
  int n = 0;
  for ([[maybe_unused]] auto _ : state) {
    KeyAndBackspace(plain.edit);
    if (++n % 64 == 0) QCoreApplication::processEvents();
  }
  if (plain.edit->text().size() != kLongText) state.SkipWithError("the keys did not edit");
}
BENCHMARK(BM_FloorKeyInLongBox)->Unit(benchmark::kMicrosecond);

void BM_TypeFast(benchmark::State& state) {
  const ShownForm shown;
  QWidget* target = shown.box->Handle();
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    shown.box->SetText("");
    QCoreApplication::processEvents();
    state.ResumeTiming();
    TypeFast(target);
  }
  if (shown.box->Text().size() != kFastKeys) state.SkipWithError("keys were lost");
  state.SetLabel("10,000 digits into an empty box");
}
BENCHMARK(BM_TypeFast)->Unit(benchmark::kMillisecond);

void BM_FloorTypeFast(benchmark::State& state) {
  const PlainLineEdit plain;
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    plain.edit->setText(QString());
    QCoreApplication::processEvents();
    state.ResumeTiming();
    TypeFast(plain.edit);
  }
  if (plain.edit->text().size() != kFastKeys) state.SkipWithError("keys were lost");
}
BENCHMARK(BM_FloorTypeFast)->Unit(benchmark::kMillisecond);

}  // namespace
