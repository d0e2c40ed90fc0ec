// SPDX-License-Identifier: GPL-3.0-or-later
// The layer's one test seam: what tests and benchmarks reach inside the
// message boxes and the program never uses. A benchmark replaces the boxes to
// time a handler without a modal loop; a test reads an open box's text as
// broken into lines, the width the lines are broken at and the height of a
// line.
#pragma once

#include <QStringList>
#include <functional>
#include <string>

#include "vcl/dialogs.h"

class QWidget;

namespace TestSeam {

// Every box replaced by a function until it is reset with {}.
using TMessageBoxStandIn = std::function<void(const std::string& text, TMsgDlgType type)>;
void ReplaceMessageBoxes(TMessageBoxStandIn standIn);
// The stand-in in place, empty when none is: what MessageDlg asks first.
const TMessageBoxStandIn& MessageBoxStandIn();

// Every line of the box's text (box: the box or any widget in it), in order;
// wrapping what is not wrapped yet. Empty for a widget that is no box.
QStringList MessageBoxLines(QWidget* box);
// The width in pixels the box's lines are broken at; 0 for no box.
int MessageBoxLineWidth(QWidget* box);
// The height in pixels of one of the box's lines; 0 for no box.
int MessageBoxRowHeight(QWidget* box);

}  // namespace TestSeam
