// SPDX-License-Identifier: GPL-3.0-or-later
// The form's focus protocol: the one path of every focus move (MoveFocus),
// the tab order (FindNextControl), the record of the focused control, the
// target of a click and the application's look at every event.
//
// It stands apart from forms.cpp, although most of it is TForm's, because it
// is one piece: the platform raises a control's exit event while a focus
// move is still under way, and a handler that focuses the control being left
// cancels it; Qt does not, so the layer makes every move itself. The form's
// moves, its window's Tab handling (FormWidget), the toolkit application's
// notify (VclApplication) and the widgets' focus-ins (NoteFocusArrival) each
// answer one of the toolkit's ways with the focus, and only read together do
// they show that every path a focus can take raises the exit event once.
// Those ways, each with the piece that answers it, are listed in
// vcl/README.md ("The focus protocol"); a new one goes there.
#include "vcl/focus.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <algorithm>
#include <exception>
#include <vector>

#include "vcl/forms.h"
#include "vcl/qt/controls.h"
#include "vcl/qt/focus.h"
#include "vcl/qt/forms.h"

void TForm::SetActiveControl(TWinControl* control) {
  if (!FShown) {
    FActiveControl = control;
    return;
  }
  if (control != nullptr) MoveFocus(control, TFocusCause::Code);
}

static Qt::FocusReason ReasonFor(TFocusCause cause) {
  switch (cause) {
    case TFocusCause::Tab:
      return Qt::TabFocusReason;
    case TFocusCause::Backtab:
      return Qt::BacktabFocusReason;
    case TFocusCause::Click:
      return Qt::MouseFocusReason;
    case TFocusCause::Code:
      break;
  }
  return Qt::OtherFocusReason;
}

void TForm::FocusControl(TWinControl* control, TFocusCause cause) {
  FActiveControl = control;
  if (!control->Handle()->hasFocus()) control->Handle()->setFocus(ReasonFor(cause));
}

bool TForm::MoveFocus(TWinControl* target, TFocusCause cause) {
  if (FExitRunning) {  // a handler chose where the focus goes
    FRequestedFocus = target;
    return false;
  }
  TWinControl* leaving = FActiveControl;
  if (target == nullptr) return false;
  if (target == leaving) {
    FocusControl(target, cause);
    return true;
  }
  std::exception_ptr error;
  if (leaving != nullptr && leaving->OnExit) {
    FExitRunning = true;
    FRequestedFocus = target;
    error = Application->RunHandler(leaving->OnExit, leaving);
    FExitRunning = false;
    target = error ? leaving : FRequestedFocus;
  }
  FocusControl(target, target == leaving ? TFocusCause::Code : cause);
  // Reported once the focus is where it stays, so the report's box gives it back there.
  Application->HandlerDone(error);
  // Cancelled: the box keeps the focus, its text selected. Selected after the
  // report, as after a handler's own message: a screen reader told of the
  // selection before the report's box would say it again when the box hands
  // the focus back.
  if (target == leaving)
    if (auto* edit = dynamic_cast<TEdit*>(leaving); edit != nullptr && edit->AutoSelect())
      edit->SelectAll();
  return target != leaving;
}

TWinControl* TForm::FindNextControl(TWinControl* current, bool forward) const {
  std::vector<TWinControl*> stops;
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* control = dynamic_cast<TWinControl*>(Components(i));
    if (control != nullptr && control->Parent() == this && control->TabStop() &&
        control->CanFocus())
      stops.push_back(control);
  }
  if (stops.empty()) return nullptr;
  std::stable_sort(stops.begin(), stops.end(), [](const TWinControl* a, const TWinControl* b) {
    return a->TabOrder() < b->TabOrder();
  });
  if (current == nullptr) return forward ? stops.front() : stops.back();
  if (auto found = std::find(stops.begin(), stops.end(), current); found != stops.end()) {
    const auto index = static_cast<std::size_t>(found - stops.begin());
    const std::size_t count = stops.size();
    return stops[forward ? (index + 1) % count : (index + count - 1) % count];
  }
  // A control that is no tab stop (or no longer one, being hidden): the
  // stops after or before its place in the tab order.
  if (forward) {
    const auto after = std::find_if(stops.begin(), stops.end(), [&](const TWinControl* stop) {
      return stop->TabOrder() > current->TabOrder();
    });
    return after != stops.end() ? *after : stops.front();
  }
  const auto before = std::find_if(stops.rbegin(), stops.rend(), [&](const TWinControl* stop) {
    return stop->TabOrder() < current->TabOrder();
  });
  return before != stops.rend() ? *before : stops.back();
}

void TForm::FocusArrived(TWinControl* control) {
  if (!FExitRunning) FActiveControl = control;
}

bool FormWidget::focusNextPrevChild(bool next) {
  TWinControl* active = form_->ActiveControl();
  TWinControl* target = form_->FindNextControl(active, next);
  if (target == nullptr) return true;
  if (active != nullptr && !active->CanFocus()) {
    // Qt moves the focus off a control being hidden or disabled: no exit.
    form_->FocusControl(target, next ? TFocusCause::Tab : TFocusCause::Backtab);
    return true;
  }
  form_->MoveFocus(target, next ? TFocusCause::Tab : TFocusCause::Backtab);
  return true;
}

// ---- clicks -----------------------------------------------------------------

// The control a press would focus, as the toolkit picks it: the innermost
// enabled widget under the press that takes focus by click.
static TWinControl* ClickFocusTarget(QWidget* widget, QPoint position) {
  for (QWidget* candidate = widget; candidate != nullptr; candidate = candidate->parentWidget()) {
    QWidget* focusTaker = candidate;
    while (focusTaker->focusProxy() != nullptr) focusTaker = focusTaker->focusProxy();
    if (candidate->isEnabled() && candidate->rect().contains(position) &&
        (candidate->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus &&
        (focusTaker->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus)
      return ControlOf(candidate);
    if (candidate->isWindow()) break;
    position += candidate->pos();
  }
  return nullptr;
}

bool VclApplication::notify(QObject* receiver, QEvent* event) {
  // Every event passes here, so no handler object is made for it: what
  // escapes goes to the same report as a handler's. Most are of no kind the
  // layer takes, and go on at once.
  try {
    const QEvent::Type type = event->type();
    if (refusedReceiver_.isNull() && type != QEvent::KeyPress && type != QEvent::MouseButtonPress)
      return QApplication::notify(receiver, event);
    return LayerNotify(receiver, event);
  } catch (...) {
    Application->HandlerDone(std::current_exception());
    return true;
  }
}

bool VclApplication::LayerNotify(QObject* receiver, QEvent* event) {
  if (RestOfRefusedClick(receiver, event)) return true;
  if (event->type() == QEvent::KeyPress && receiver->isWidgetType())
    if (auto* form = dynamic_cast<FormWidget*>(static_cast<QWidget*>(receiver)->window());
        form != nullptr && form->scaleKey(static_cast<QKeyEvent*>(event)))
      return true;
  if (event->type() == QEvent::MouseButtonPress && event->spontaneous() &&
      receiver->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(receiver);
    auto* press = static_cast<QMouseEvent*>(event);
    if (TWinControl* target = ClickFocusTarget(widget, press->position().toPoint())) {
      TForm* form = target->ParentForm();
      if (form != nullptr && form->ActiveControl() != target &&
          !form->MoveFocus(target, TFocusCause::Click)) {
        refusedReceiver_ = receiver;  // the move was cancelled: the click goes nowhere
        refusedButton_ = press->button();
        return true;
      }
    }
  }
  return QApplication::notify(receiver, event);
}

bool VclApplication::event(QEvent* event) {
  if (event->type() == QEvent::ApplicationPaletteChange) systemColorsChanged_();
  return QApplication::event(event);
}

bool VclApplication::RestOfRefusedClick(const QObject* receiver, const QEvent* event) {
  if (refusedReceiver_ == nullptr || !event->spontaneous()) return false;
  const QEvent::Type type = event->type();
  if (type == QEvent::ContextMenu)
    return receiver == refusedReceiver_ &&
           static_cast<const QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse;
  if (type != QEvent::MouseMove && type != QEvent::MouseButtonRelease &&
      type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonPress)
    return false;
  const auto* mouse = static_cast<const QMouseEvent*>(event);
  // A modal box shown by the exit takes the release itself; the click then
  // ended while the box was open, and what comes now is new.
  const bool held = (mouse->buttons() & refusedButton_) != 0;
  if (type == QEvent::MouseButtonPress || (type == QEvent::MouseMove && !held)) {
    refusedReceiver_ = nullptr;
    return false;
  }
  if (receiver != refusedReceiver_) return false;
  if (type == QEvent::MouseButtonRelease && mouse->button() == refusedButton_)
    refusedReceiver_ = nullptr;
  return true;
}

// ---- assistive clients ------------------------------------------------------

TAssistiveRequest AssistiveRequestFor(QWidget* widget) {
  // Nothing in a window acts while a modal box blocks it, whoever asks.
  if (const QWidget* modal = QApplication::activeModalWidget();
      modal != nullptr && modal != widget->window())
    return TAssistiveRequest::Refused;
  if (QApplication::activePopupWidget() != nullptr) return TAssistiveRequest::Refused;
  TWinControl* control = ControlOf(widget);
  TForm* form = control != nullptr ? control->ParentForm() : nullptr;
  if (form == nullptr || !control->CanFocus()) return TAssistiveRequest::Refused;
  return form->ActiveControl() == control ? TAssistiveRequest::AtOnce
                                          : TAssistiveRequest::AfterFocusMove;
}

bool FocusForAssistiveClient(QWidget* widget) {
  switch (AssistiveRequestFor(widget)) {
    case TAssistiveRequest::Refused:
      return false;
    case TAssistiveRequest::AtOnce:
      return true;
    case TAssistiveRequest::AfterFocusMove:
      break;
  }
  TWinControl* control = ControlOf(widget);
  TForm* form = control->ParentForm();
  form->MoveFocus(control, TFocusCause::Code);
  return form->ActiveControl() == control;
}

// ---- arrivals -------------------------------------------------------------

bool NoteFocusArrival(TWinControl* control, const QFocusEvent* event) {
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
    return false;
  if (TForm* form = control->ParentForm(); form != nullptr) form->FocusArrived(control);
  return true;
}
