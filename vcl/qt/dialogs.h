// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes' toolkit side: the window a box belongs to when none is
// active, and what the tests read of an open box: its text as broken into
// lines, the width the lines are broken at and the height of a line.
#pragma once

#include <QStringList>

class QWidget;

// The main form's window, which a box opened while no window is active
// belongs to; the application object tells it (nullptr: none).
void SetMainWindowForBoxes(QWidget* window);

// Every line of the box's text (box: the box or any widget in it), in order;
// wrapping what is not wrapped yet. Empty for a widget that is no box.
QStringList MessageBoxLines(QWidget* box);
// The width in pixels the box's lines are broken at; 0 for no box.
int MessageBoxLineWidth(QWidget* box);
// The height in pixels of one of the box's lines; 0 for no box.
int MessageBoxRowHeight(QWidget* box);
