// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit application behind the application object: it sees every
// mouse press before the toolkit moves the focus, so a click's focus move
// can run the exit event first and be cancelled by it.
#pragma once

#include <QApplication>
#include <QPointer>

class QMouseEvent;

class VclApplication : public QApplication {
 public:
  VclApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  // The rest of a click whose press was refused goes nowhere either, so its
  // release cannot paste (the middle button) or select text, nor its menu
  // (the right button) edit, in a box that never got the focus.
  bool RestOfRefusedClick(const QObject* receiver, const QEvent* event);
  QPointer<QObject> refusedReceiver_;
  Qt::MouseButton refusedButton_ = Qt::NoButton;
};
