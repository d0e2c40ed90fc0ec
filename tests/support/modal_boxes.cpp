// SPDX-License-Identifier: GPL-3.0-or-later
// Answers modal message boxes from a short polling timer.
#include "modal_boxes.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidget>

// Polls every millisecond for an active modal widget, which works even while the test waits inside
// the box, because the box's own event loop still runs timers. Each box found is measured, added
// to the record, passed to onBox and only then sent the closing key. FitsTheScreen later judges
// such a record, when the box itself may be gone.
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
  seen.frame = box->frameGeometry();
  seen.available = box->screen()->availableGeometry();
  if (const auto* ok = box->findChild<QPushButton*>(QStringLiteral("ok")); ok != nullptr) {
    // isVisible stays true for a button clipped away by its parent; the visible region tells
    // whether some of it can show.
    seen.okVisible = ok->isVisible() && !ok->visibleRegion().isEmpty();
    // Global coordinates, to match the box's frame and the screen area it is compared with.
    seen.okOnScreen = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
  }
  // Recorded before the callback, so onBox already finds this box last in seen().
  seen_.push_back(seen);
  if (onBox) onBox(box);
  QWidget* target = box->focusWidget() != nullptr ? box->focusWidget() : box;
  QTest::keyClick(target, closeKey_);
}

testing::AssertionResult FitsTheScreen(const SeenBox& box) {
  const auto where = [&box] {
    return QStringLiteral("box %1x%2 at %3,%4 on a screen of %5x%6, OK at %7,%8")
        .arg(box.frame.width())
        .arg(box.frame.height())
        .arg(box.frame.x())
        .arg(box.frame.y())
        .arg(box.available.width())
        .arg(box.available.height())
        .arg(box.okOnScreen.x())
        .arg(box.okOnScreen.y())
        .toStdString();
  };
  if (!box.available.contains(box.frame)) return testing::AssertionFailure() << where();
  // Also catches a box without an OK button, whose okVisible keeps its initial false.
  if (!box.okVisible) return testing::AssertionFailure() << "OK not visible: " << where();
  if (!box.frame.contains(box.okOnScreen) || !box.available.contains(box.okOnScreen))
    return testing::AssertionFailure() << "OK off the box or the screen: " << where();
  return testing::AssertionSuccess();
}
