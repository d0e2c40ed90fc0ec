// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop palettes the window is tried in: the style's standard light
// one, a dark one and a high-contrast one, by name.
#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QStyle>
#include <string_view>

inline QPalette LightPalette() { return QApplication::style()->standardPalette(); }

inline QPalette HighContrastPalette() {
  QPalette contrast;
  for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
    contrast.setColor(role, Qt::black);
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    contrast.setColor(role, Qt::white);
  contrast.setColor(QPalette::Highlight, QColor(0x00, 0xff, 0xff));
  contrast.setColor(QPalette::HighlightedText, Qt::black);
  return contrast;
}

inline QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x28));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
  dark.setColor(QPalette::Text, QColor(0xff, 0xff, 0x80));
  dark.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
  dark.setColor(QPalette::ButtonText, Qt::white);
  return dark;
}

// "light", "dark" or "high_contrast".
inline QPalette NamedPalette(std::string_view name) {
  if (name == "light") return LightPalette();
  return name == "dark" ? DarkPalette() : HighContrastPalette();
}
