// SPDX-License-Identifier: GPL-3.0-or-later
// The focus protocol's ties to the toolkit (see vcl/focus.cpp): the toolkit
// application behind the application object, and the widgets' focus-ins.
#pragma once

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>
#include <cstdint>

class TWinControl;

// Called from a control's widget on every focus-in: keeps the form's record
// of the focused control true when the toolkit moved the focus by itself.
// False for the focus coming back with the window or a closed popup, which
// is no arrival.
bool NoteFocusArrival(TWinControl* control, const QFocusEvent* event);

// An assistive client asks to focus the control behind the widget, to write
// its text or to act on it (vcl/README.md, the focus protocol): it may as the pupil may, so
// never while a modal box blocks the window, and only once the focus has
// moved there through the form, whose exit check may refuse as for a Tab.
// True when the control has the focus now, and the request may go on.
bool FocusForAssistiveClient(QWidget* widget);

// What FocusForAssistiveClient would make of a request now, before any of
// it runs: refused outright (a modal box or a list open, or no control
// that takes the focus), going on at once (the control has the focus), or
// going on only after a focus move, whose exit check may open a box.
enum class TAssistiveRequest : std::uint8_t { Refused, AtOnce, AfterFocusMove };
TAssistiveRequest AssistiveRequestFor(QWidget* widget);

// The toolkit application behind the application object: it sees every
// mouse press before the toolkit moves the focus, so a click's focus move
// can run the exit event first and be cancelled by it. systemColorsChanged
// runs when the desktop's palette changes (an event the application object
// itself receives, so no filter has to look at every other event).
class VclApplication : public QApplication {
 public:
  VclApplication(int& argc, char** argv, void (*systemColorsChanged)())
      : QApplication(argc, argv), systemColorsChanged_(systemColorsChanged) {}
  bool notify(QObject* receiver, QEvent* event) override;

 protected:
  bool event(QEvent* event) override;

 private:
  // notify for the events the layer takes: key presses (the scale keys),
  // mouse presses (a click's focus move) and the rest of a refused click.
  bool LayerNotify(QObject* receiver, QEvent* event);
  void (*systemColorsChanged_)();
  // The rest of a click whose press was refused goes nowhere either, so its
  // release cannot paste (the middle button) or select text, nor its menu
  // (the right button) edit, in a box that never got the focus.
  bool RestOfRefusedClick(const QObject* receiver, const QEvent* event);
  QPointer<QObject> refusedReceiver_;
  Qt::MouseButton refusedButton_ = Qt::NoButton;
};
