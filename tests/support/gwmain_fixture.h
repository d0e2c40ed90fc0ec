// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh main form on the screen for each test, and ways to reach its
// boxes by column and row as the layout places them.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "drill/drillmodes.h"
#include "gwmain_facts.h"
#include "modal_boxes.h"
#include "ui/gwmain.h"

// Our UTF-8 texts (the mode table's, the praise texts) as the toolkit shows them.
inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A mode's item text and the colour of a right answer in it, from the mode table.
inline QString ItemTextOf(TDrillMode mode) { return ToQString(ItemOf(mode)); }
inline QColor ColourOf(TDrillMode mode) {
  const TColor colour = ModeInfo(mode).Color;
  return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
}

// Readable failure messages for the toolkit's values.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QColor& colour, std::ostream* out) {
  *out << "rgb(" << colour.red() << ", " << colour.green() << ", " << colour.blue() << ")";
}

// A place on the form as a pupil names it: a box by column and row, or the
// mode box.
struct Place {
  int column = -1;
  int row = -1;
  friend bool operator==(const Place&, const Place&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Place& place) {
    if (place.column < 0) return out << "the mode box";
    return out << "column " << place.column << ", row " << place.row;
  }
};
inline constexpr Place kModeBox{};
inline constexpr Place kNowhere{-2, -2};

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
      if (edit != nullptr && edit->Left() == kGridLeft + kColumnStep * column &&
          edit->Top() == kGridTop + kRowStep * row)
        return edit;
    }
    ADD_FAILURE() << "no box at column " << column << ", row " << row;
    return nullptr;
  }
  TWinControl* at(Place place) {
    return place == kModeBox ? static_cast<TWinControl*>(form_->cbxMode)
                             : box(place.column, place.row);
  }
  // Where a control sits, by the same geometry; kNowhere for anything else.
  Place placeOf(const TWinControl* control) {
    if (control == nullptr) return kNowhere;
    if (control == form_->cbxMode) return kModeBox;
    if (dynamic_cast<const TEdit*>(control) == nullptr) return kNowhere;
    return {(control->Left() - kGridLeft) / kColumnStep, (control->Top() - kGridTop) / kRowStep};
  }
  static QLineEdit* lineEdit(TEdit* edit) { return static_cast<QLineEdit*>(edit->Handle()); }
  // The line edit the pupil types into: the box's own or the mode box's.
  QLineEdit* lineEditOf(TWinControl* control) {
    if (control == form_->cbxMode) return static_cast<QComboBox*>(control->Handle())->lineEdit();
    return static_cast<QLineEdit*>(control->Handle());
  }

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

  // A letter outside ASCII comes as the key of a keyboard laid out for
  // its script sends it: no key code of its own, the letter as its text.
  void type(const QString& text) {
    for (const QChar c : text) {
      if (c.unicode() < 0x80) {
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
      } else {
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
      }
    }
  }
  void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), k, mods);
  }
  // A click lands on the innermost widget under the pointer, as a real one
  // does (the mode box's line edit, not the box around it).
  void click(TControl* control, QPoint at = QPoint(5, 5)) {
    QWidget* target = control->Handle();
    if (QWidget* child = target->childAt(at); child != nullptr) {
      at = child->mapFrom(target, at);
      target = child;
    }
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
  }

 private:
  TfrmGridwise* form_ = nullptr;
};
