// SPDX-License-Identifier: GPL-3.0-or-later
// Answers modal message boxes from a short polling timer.
#include "modal_boxes.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>

ModalBoxes::ModalBoxes(Qt::Key closeKey) : closeKey_(closeKey) {
  timer_.setInterval(1);
  QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
  timer_.start();
}

ModalBoxes::~ModalBoxes() { timer_.stop(); }

std::vector<QString> ModalBoxes::texts() const {
  std::vector<QString> result;
  for (const SeenBox& box : seen_) result.push_back(box.text);
  return result;
}

void ModalBoxes::poll() {
  QWidget* box = QApplication::activeModalWidget();
  if (box == nullptr || !box->isVisible()) return;
  SeenBox seen;
  seen.caption = box->windowTitle();
  if (const auto* message = box->findChild<QLabel*>(QStringLiteral("message")))
    seen.text = message->text();
  seen.infoIcon = box->property("icon").toString() == QStringLiteral("information");
  seen_.push_back(seen);
  if (onBox) onBox(box);
  QWidget* target = box->focusWidget() != nullptr ? box->focusWidget() : box;
  QTest::keyClick(target, closeKey_);
}
