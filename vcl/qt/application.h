// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit application behind the application object: it sees every
// mouse press before the toolkit moves the focus, so a click's focus move
// can run the exit event first and be cancelled by it.
#pragma once

#include <QApplication>

class VclApplication : public QApplication {
 public:
  VclApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;
};
