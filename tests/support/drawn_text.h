// SPDX-License-Identifier: GPL-3.0-or-later
// How a control's text comes out on the screen, checked in a way that holds in
// any font set: its ink whole inside the control, and a line drawn as a given
// text drawn on its own (two drawings made with the same fonts).
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

class QLabel;
class QWidget;

// The control shows its text whole: drawn with room to spare around it, the
// same text leaves no more ink than where it stands, so nothing of it was cut.
testing::AssertionResult ShowsItsTextWhole(QWidget* control);

// The text drawn left to right on its own, as a message box's background and
// pen draw it, in an image of the size and pixel ratio of `like`.
QImage DrawnAlone(const QString& text, const QLabel* label, const QImage& like);

// The message box's first line of text as it is on the screen.
QImage FirstLineOf(QLabel* message);
