// SPDX-License-Identifier: GPL-3.0-or-later
// The test seam of qt/test_seam.h: the stand-in for the message boxes, and
// what tests read of an open box.
#include "vcl/qt/test_seam.h"

#include <QLabel>
#include <QWidget>
#include <utility>

#include "vcl/qt/messagelabel.h"

namespace {

TestSeam::TMessageBoxStandIn& StandIn() {
  static TestSeam::TMessageBoxStandIn standIn;
  return standIn;
}

MessageLabel* TextOf(QWidget* box) {
  if (box == nullptr) return nullptr;
  return dynamic_cast<MessageLabel*>(box->window()->findChild<QLabel*>(QStringLiteral("message")));
}

}  // namespace

void TestSeam::ReplaceMessageBoxes(TMessageBoxStandIn standIn) { StandIn() = std::move(standIn); }

const TestSeam::TMessageBoxStandIn& TestSeam::MessageBoxStandIn() { return StandIn(); }

QStringList TestSeam::MessageBoxLines(QWidget* box) {
  MessageLabel* text = TextOf(box);
  return text != nullptr ? text->Lines() : QStringList();
}

int TestSeam::MessageBoxLineWidth(QWidget* box) {
  const MessageLabel* text = TextOf(box);
  return text != nullptr ? text->TextWidth() : 0;
}

int TestSeam::MessageBoxRowHeight(QWidget* box) {
  const MessageLabel* text = TextOf(box);
  return text != nullptr ? text->RowHeight() : 0;
}
