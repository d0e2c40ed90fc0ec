// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the modal message boxes that come up while a test drives the
// window: records each box's caption and text and closes it with a key,
// as a pupil would.
#pragma once

#include <gtest/gtest.h>
#include <QRect>
#include <QString>
#include <QTimer>
#include <Qt>
#include <functional>
#include <vector>

struct SeenBox {
  QString caption;
  QString text;
  bool infoIcon = false;
  // Where the box and its OK button were, against the screen's available area.
  QRect frame;
  QRect available;
  QRect okOnScreen;
  bool okVisible = false;
};

// The box lay inside the screen's available area, its OK button inside the
// box, visible and on the screen.
testing::AssertionResult FitsTheScreen(const SeenBox& box);

class ModalBoxes {
 public:
  // closeKey: the key that closes each box (Enter, Esc or Space).
  explicit ModalBoxes(Qt::Key closeKey = Qt::Key_Return);
  ~ModalBoxes();
  ModalBoxes(const ModalBoxes&) = delete;
  ModalBoxes& operator=(const ModalBoxes&) = delete;

  [[nodiscard]] const std::vector<SeenBox>& seen() const { return seen_; }
  [[nodiscard]] std::vector<QString> texts() const;
  void clear() { seen_.clear(); }
  // Called with each box while it is open, before it is closed.
  std::function<void(QWidget* box)> onBox;

 private:
  void poll();
  QTimer timer_;
  Qt::Key closeKey_;
  std::vector<SeenBox> seen_;
};
