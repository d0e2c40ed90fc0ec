// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the start-up benchmark compares us with: a bare Qt Widgets
// window of our size holding 100 line edits where our answer boxes lie.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char** argv) {
  const QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(428, 245);
  QLineEdit* first = nullptr;
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 10; ++column) {
      auto* box = new QLineEdit(&window);
      box->setGeometry(28 + 40 * column, 16 + 20 * row, 40, 21);
      if (first == nullptr) first = box;
    }
  }
  // Our program focuses its first box and activates its window (nothing
  // else would without a window manager); the floor waits the same way.
  first->setFocus();
  window.show();
  window.activateWindow();
  return QApplication::exec();
}
