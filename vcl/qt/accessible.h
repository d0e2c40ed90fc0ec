// SPDX-License-Identifier: GPL-3.0-or-later
// What screen readers see of the controls (accessible.cpp).
#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

// What a screen reader sees of a control's widget (a QAccessible factory):
// the edit boxes and the drop-down box named by their form (TForm's
// AccessibleName), their text read and edited as the toolkit's own; nothing
// for any other widget.
QAccessibleInterface* AccessibleControl(const QString& className, QObject* object);

// The toolkit tells screen readers nothing of a new window title, and a
// name change it passed on would reach them as an object, not a text: the
// active window is told inactive and active again, which readers answer by
// saying its title (the new mode, in the main form's) once, before the
// control the focus goes to. Nothing while no reader listens.
void TellScreenReadersOfNewTitle(QWidget* window);

// Has screen readers say a text now: the toolkit here offers no
// announcement, so the active window is told activated again (as for a new
// title) with the text as its description, which readers say after its
// title; the description goes a few seconds later. Nothing while no reader
// listens or the window is not active.
void SayToScreenReaders(QWidget* window, const QString& text);
