// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests read of an open message box: its text as broken into lines,
// and the width the lines are broken at.
#pragma once

#include <QStringList>

class QWidget;

// Every line of the box's text (box: the box or any widget in it), in order;
// wrapping what is not wrapped yet. Empty for a widget that is no box.
QStringList MessageBoxLines(QWidget* box);
// The width in pixels the box's lines are broken at; 0 for no box.
int MessageBoxLineWidth(QWidget* box);
