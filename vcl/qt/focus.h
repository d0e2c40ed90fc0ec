// SPDX-License-Identifier: GPL-3.0-or-later
// The focus protocol's ties to the toolkit's widgets (see vcl/focus.cpp).
#pragma once

#include <QFocusEvent>
#include <QWidget>

class TWinControl;

// Called from a control's widget on every focus-in: keeps the form's record
// of the focused control true when the toolkit moved the focus by itself.
// False for the focus coming back with the window or a closed popup, which
// is no arrival.
bool NoteFocusArrival(TWinControl* control, const QFocusEvent* event);
