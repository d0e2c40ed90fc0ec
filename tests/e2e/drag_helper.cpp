// SPDX-License-Identifier: GPL-3.0-or-later
// Another program on the same desktop, for the real-window tests: a drag
// source that starts dragging its text when pressed and prints what the drop
// target did with it, or a drop target that prints the text it was given.
//
//   drag_helper X Y source TEXT   prints "drop: copy", "drop: move" or "drop: ignore"
//   drag_helper X Y target        prints "drag over" once, then "dropped: TEXT"
// X, Y: where its window goes on the screen.
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Say(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

class DragSource : public QLabel {
 public:
  explicit DragSource(const QString& text) : QLabel(text) {}

 protected:
  void mousePressEvent(QMouseEvent* /*event*/) override {
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setText(text());
    drag->setMimeData(data);
    const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    Say(done == Qt::CopyAction   ? "drop: copy"
        : done == Qt::MoveAction ? "drop: move"
                                 : "drop: ignore");
  }
};

class DropTarget : public QLabel {
 public:
  DropTarget() : QLabel("drop here") { setAcceptDrops(true); }

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override {
    if (event->mimeData()->hasText()) event->acceptProposedAction();
  }
  void dragMoveEvent(QDragMoveEvent* event) override {
    if (!announced_) Say("drag over");
    announced_ = true;
    event->acceptProposedAction();
  }
  void dropEvent(QDropEvent* event) override {
    Say("dropped: " + event->mimeData()->text());
    event->acceptProposedAction();
    announced_ = false;
  }

 private:
  bool announced_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const bool source = argc == 5 && std::strcmp(argv[3], "source") == 0;
  const bool target = argc == 4 && std::strcmp(argv[3], "target") == 0;
  if (!source && !target) {
    std::fprintf(stderr, "usage: drag_helper X Y source TEXT | drag_helper X Y target\n");
    return 2;
  }
  QLabel* window = source ? static_cast<QLabel*>(new DragSource(QString::fromLocal8Bit(argv[4])))
                          : new DropTarget;
  window->move(std::atoi(argv[1]), std::atoi(argv[2]));
  window->setWindowTitle(source ? "drag source" : "drop target");
  window->setAlignment(Qt::AlignCenter);
  window->setFixedSize(160, 80);
  window->show();
  const int status = QApplication::exec();
  delete window;
  return status;
}
