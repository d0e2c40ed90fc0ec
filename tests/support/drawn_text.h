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

// The text drawn on its own, as a message box's background and pen draw it,
// in an image of the width and pixel ratio of `like`: left to right from the
// left edge, or right to left from the right edge. Only the rows that hold
// ink, so a line compares whatever room its row leaves above and below.
QImage DrawnAlone(const QString& text, const QLabel* label, const QImage& like,
                  Qt::LayoutDirection direction = Qt::LeftToRight);

// The message box's first line of text as it is on the screen, the rows of
// it that hold ink.
QImage FirstLineOf(QLabel* message);
