// SPDX-License-Identifier: GPL-3.0-or-later
// A control's colours on its widget, and the palettes made for them kept for
// the widgets that take the same.
#include "vcl/qt/widgetcolor.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <array>
#include <cstddef>
#include <optional>

QColor ResolveColor(TColor color) {
  if (!IsSystemColor(color)) return {RedOf(color), GreenOf(color), BlueOf(color)};
  const QPalette palette = QApplication::palette();
  if (color == clWindow) return palette.color(QPalette::Base);
  if (color == clWindowText) return palette.color(QPalette::Text);
  return palette.color(QPalette::Window);  // clBtnFace
}

void SetWidgetColor(QWidget* widget, QPalette::ColorRole role, TColor color) {
  // A mode change gives a hundred boxes of one palette the same colour, and
  // an exit event swaps a box between two: the palette made for the first
  // box serves the others, sparing a copy of every colour group per box.
  // A palette of other colours or other specified roles misses and is made.
  struct Recolouring {
    QPalette from;
    QPalette::ColorRole role;
    QColor colour;
    QPalette to;
  };
  static std::array<std::optional<Recolouring>, 4> recent;
  static std::size_t oldest = 0;
  const QPalette current = widget->palette();
  const QColor colour = ResolveColor(color);
  for (const std::optional<Recolouring>& made : recent)
    if (made && made->role == role && made->colour == colour &&
        made->from.resolveMask() == current.resolveMask() && made->from == current) {
      widget->setPalette(made->to);
      return;
    }
  QPalette palette = current;
  palette.setColor(role, colour);
  recent[oldest] = Recolouring{current, role, colour, palette};
  oldest = (oldest + 1) % recent.size();
  widget->setPalette(palette);
}
