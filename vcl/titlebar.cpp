// SPDX-License-Identifier: GPL-3.0-or-later
// The caption's room in the window manager's title bar, estimated.
#include "vcl/qt/titlebar.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <algorithm>

namespace {

// The window manager cuts a caption its title bar has no room for ("Info...tion"),
// and the platform's box is never narrower than its caption. The bar's font
// and buttons are the window manager's own, so they are estimated from the
// frame it will draw: the caption in the bold of the desktop's font, and the
// window's icon and three buttons, each about as wide as the bar is high,
// with three such squares more for the padding around the caption and the
// buttons (what openbox's own theme needs, measured).
constexpr int kTitleBarSquares = 7;

}  // namespace

int CaptionClientWidth(const QString& caption, const QMargins& frame) {
  const int bar = frame.top() - frame.bottom();
  if (bar <= 0) return 0;
  QFont title = QApplication::font();
  title.setBold(true);
  const QFontMetrics metrics(title);
  // A character the font lacks comes from another font (an ideograph, a
  // square) or, where the desktop has none, as a box with its code: at
  // least a square either way, however narrow our own fallback draws it.
  int lacking = 0;
  for (const char32_t c : caption.toUcs4())
    if (!metrics.inFontUcs4(c))
      lacking +=
          std::max(0, metrics.height() - metrics.horizontalAdvance(QString::fromUcs4(&c, 1)));
  return metrics.horizontalAdvance(caption) + lacking + kTitleBarSquares * bar - frame.left() -
         frame.right();
}
