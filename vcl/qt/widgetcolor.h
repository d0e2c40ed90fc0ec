// SPDX-License-Identifier: GPL-3.0-or-later
// A control's colours on its widget's palette (widgetcolor.cpp).
#pragma once

#include <QColor>
#include <QPalette>

#include "rtl/graphics.h"

class QWidget;

// Applies a colour to a palette role; system colours come from the
// application's palette, so the desktop's theme carries over.
void SetWidgetColor(QWidget* widget, QPalette::ColorRole role, TColor color);
QColor ResolveColor(TColor color);
