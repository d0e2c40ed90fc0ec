// SPDX-License-Identifier: GPL-3.0-or-later
// An answer as the pupil gives it, in a real X window: the answer typed and
// Tab pressed (XTest keys, through the X server), timed from Tab until the
// message box that answers has painted itself. Ours, and plain Qt doing the same
// work on the bare window's line edits: the focus moves on, the box is
// recoloured and QMessageBox::information praises; a wrong answer keeps the
// focus and asks again.
//
//   answer_bench ours|plain right|wrong RUNS
//
// The window is shown and left idle for a while first, as a pupil reads
// the grid before answering; then RUNS answers, one line each: the
// milliseconds from the key to the box painted. The first is the first box
// of the run; make bench starts the program afresh for it.
#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QPalette>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "drill/drillmodes.h"
#include "drill/rndmstrs.h"
#include "rtl/graphics.h"
#include "rtl/resstr.h"
#include "rtl/sysutils.h"
#include "ui/gwmain.h"
#include "vcl/consts.h"
#include "vcl/forms.h"
#include "xkeys.h"

namespace {

constexpr int kColumn = 6, kRow = 7;  // the box answered: 6 x 7

// Runs the event loop for a while.
void Settle(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

// The time from the key until the message box it opened has painted: the
// next turn of the box's event loop after its first paint, when that paint
// has gone to the screen; then the box is closed.
class BoxPainted : public QObject {
 public:
  BoxPainted() {
    QCoreApplication::instance()->installEventFilter(this);
    connect(&tick_, &QTimer::timeout, this, [this] {
      QWidget* box = QApplication::activeModalWidget();
      if (box == nullptr || !painted_) return;
      if (elapsed_ < 0) elapsed_ = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
      box->close();
    });
  }
  // Presses the key and waits for the box to paint and close; a function of
  // its own, so that callgrind --toggle-collect='*BoxPainted::Answer*' counts
  // exactly what the clock takes.
  [[gnu::noinline]] double Answer(XKeyboard& keyboard) {
    painted_ = false;
    elapsed_ = -1;
    tick_.start(0);
    clock_.start();
    keyboard.Tab();
    QElapsedTimer limit;
    limit.start();
    while (elapsed_ < 0 && limit.elapsed() < 20000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    tick_.stop();
    if (elapsed_ < 0) throw std::runtime_error("no message box was painted within 20 s");
    return elapsed_;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      const QWidget* box = QApplication::activeModalWidget();
      if (box != nullptr && static_cast<QWidget*>(watched)->window() == box) painted_ = true;
    }
    return false;
  }

 private:
  QTimer tick_;
  QElapsedTimer clock_;
  bool painted_ = false;
  double elapsed_ = -1;
};

// The window under test, at rest with the focus in the box answered.
class Subject {
 public:
  virtual ~Subject() = default;
  // The box empty, its colour as before and the focus in it again.
  virtual void Ready() = 0;
  [[nodiscard]] virtual QWidget* Window() const = 0;
};

class Ours : public Subject {
 public:
  Ours() : form_(new TfrmGridwise(Application)) {
    form_->Load();
    form_->Show();
    for (int i = 0; i < form_->ComponentCount(); ++i)
      if (auto* box = dynamic_cast<TEdit*>(form_->Components(i)); box != nullptr) {
        if (box->Left() == 28 + 40 * kColumn && box->Top() == 16 + 20 * kRow) box_ = box;
      }
    if (box_ == nullptr) throw std::runtime_error("no box at 6 x 7");
  }
  ~Ours() override { delete form_; }
  Ours(const Ours&) = delete;
  Ours& operator=(const Ours&) = delete;

  void Ready() override {
    form_->MoveFocus(box_, TFocusCause::Code);
    box_->SetText("");
    box_->SetColor(clWindow);
  }
  [[nodiscard]] QWidget* Window() const override { return form_->Handle(); }

 private:
  TfrmGridwise* form_;
  TEdit* box_ = nullptr;
};

// The bare window's line edits with the answer rule done in plain Qt.
class Plain : public Subject {
 public:
  Plain() : window_(new QWidget) {
    window_->setFixedSize(428, 245);
    for (int row = 0; row < 10; ++row)
      for (int column = 0; column < 10; ++column) {
        auto* edit = new QLineEdit(window_.get());
        edit->setGeometry(28 + 40 * column, 16 + 20 * row, 40, 21);
        if (column == kColumn && row == kRow) box_ = edit;
      }
    white_ = box_->palette().color(QPalette::Base);
    const TColor color = ModeInfo(dmMultiplication).Color;
    right_ = QColor(RedOf(color), GreenOf(color), BlueOf(color));
    QObject::connect(qApp, &QApplication::focusChanged, window_.get(),
                     [this](QWidget* old, QWidget* /*now*/) {
                       if (old == box_ && !box_->text().isEmpty()) Exit();
                     });
    window_->show();
  }

  void Ready() override {
    // Active again after the box, as a window manager (or ours, without one) makes it.
    window_->activateWindow();
    box_->setFocus(Qt::OtherFocusReason);
    box_->clear();
    SetBase(white_);
  }
  [[nodiscard]] QWidget* Window() const override { return window_.get(); }

 private:
  void Exit() {
    const QString title = QString::fromStdString(LoadResString(SMsgDlgInformation));
    if (box_->text().toInt() == kColumn * kRow) {
      SetBase(right_);
      QMessageBox::information(window_.get(), title,
                               QString::fromStdString(LoadPraise(DrawPraise())));
    } else {
      box_->setFocus(Qt::OtherFocusReason);
      QMessageBox::information(window_.get(), title,
                               QString::fromStdString(LoadResString(STryAgain)));
    }
  }
  void SetBase(const QColor& color) {
    QPalette palette = box_->palette();
    palette.setColor(QPalette::Base, color);
    box_->setPalette(palette);
  }

  std::unique_ptr<QWidget> window_;
  QLineEdit* box_ = nullptr;
  QColor white_, right_;
};

int Main(int argc, char** argv) {
  if (argc != 4) throw std::runtime_error("usage: answer_bench ours|plain right|wrong RUNS");
  const std::string_view which = argv[1];
  const std::string_view verdict = argv[2];
  const int runs = std::atoi(argv[3]);
  if ((which != "ours" && which != "plain") || (verdict != "right" && verdict != "wrong") ||
      runs < 1)
    throw std::runtime_error("usage: answer_bench ours|plain right|wrong RUNS");
  qputenv("QT_QPA_PLATFORM", "xcb");
  Application->Initialize();
  const std::string answer = IntToStr(kColumn * kRow + (verdict == "right" ? 0 : 1));
  {
    std::unique_ptr<Subject> subject;
    if (which == "ours")
      subject = std::make_unique<Ours>();
    else
      subject = std::make_unique<Plain>();
    XKeyboard keyboard;
    BoxPainted watch;
    // Shown, drawn and read a moment, as a pupil looks before answering.
    Settle(300);
    subject->Window()->activateWindow();
    Settle(700);
    if (QApplication::activeWindow() != subject->Window())
      throw std::runtime_error("the window did not become active");
    for (int i = 0; i < runs; ++i) {
      subject->Ready();
      Settle(50);
      if (QApplication::activeWindow() != subject->Window())
        throw std::runtime_error("the window is not active again after the box");
      keyboard.Type(answer.c_str());
      Settle(100);  // typed, and read over once

      std::printf("%.3f\n", watch.Answer(keyboard));
      std::fflush(stdout);
    }
  }
  Application->Terminate();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Main(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "answer_bench: %s\n", error.what());
    return 1;
  }
}
