// A fresh main form on the screen for each test, and ways to reach its
// boxes by column and row as the layout places them.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>

#include "modal_boxes.h"
#include "ui/gwmain.h"

class MainFormTest : public testing::Test {
 protected:
  void SetUp() override {
    form_ = new TfrmGridwise(Application);
    form_->Load();
    form_->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_->Handle()));
  }
  void TearDown() override { delete form_; }

  TfrmGridwise& form() { return *form_; }

  // The box whose top-left corner is where column c, row r lies.
  TEdit* box(int column, int row) {
    for (int i = 0; i < form_->ComponentCount(); ++i) {
      auto* edit = dynamic_cast<TEdit*>(form_->Components(i));
      if (edit != nullptr && edit->Left() == 28 + 40 * column && edit->Top() == 16 + 20 * row)
        return edit;
    }
    ADD_FAILURE() << "no box at column " << column << ", row " << row;
    return nullptr;
  }
  static QLineEdit* lineEdit(TEdit* edit) { return static_cast<QLineEdit*>(edit->Handle()); }

  // The control that really holds the keyboard focus.
  TWinControl* focused() { return ControlAt(QApplication::focusWidget()); }
  TWinControl* ControlAt(QWidget* widget) {
    for (int i = 0; i < form_->ComponentCount(); ++i) {
      auto* control = dynamic_cast<TWinControl*>(form_->Components(i));
      if (control == nullptr) continue;
      for (QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (w == control->Handle()) return control;
    }
    return nullptr;
  }

  void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
  void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), k, mods);
  }
  void click(TWinControl* control, QPoint at = QPoint(5, 5)) {
    QTest::mouseClick(control->Handle(), Qt::LeftButton, Qt::NoModifier, at);
  }

 private:
  TfrmGridwise* form_ = nullptr;
};
