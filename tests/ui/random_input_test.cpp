// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random key presses and clicks on the whole window, every
// message box answered as it comes; after each one the window must still be
// in a state the pupil could explain. GRIDWISE_RANDOM_SEED replaces the seed,
// GRIDWISE_RANDOM_EVENTS the number of events of each run.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QRegularExpression>
#include <cstdint>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "gwmain_fixture.h"

namespace {

constexpr std::uint32_t kDefaultSeed = 20261220;
constexpr int kDefaultEvents = 4000;

// What the pupil sees of each mode, and the answer of column c, row r in
// it: all from the mode table, whose operation the answer rule is held to.
struct SeenMode {
  TDrillMode mode;
  QString caption;
  QString symbol;
  QColor colour;
  int (*answer)(int c, int r);
};
const std::vector<SeenMode> kSeenModes = [] {
  std::vector<SeenMode> seen;
  seen.reserve(kModes.size());
  for (const TModeInfo& info : kModes)
    seen.push_back({info.Mode, ToQString(info.Caption), ToQString(info.Symbol), ColourOf(info.Mode),
                    info.Fact});
  return seen;
}();
const SeenMode* SeenModeOf(TDrillMode mode) {
  for (const SeenMode& seen : kSeenModes)
    if (seen.mode == mode) return &seen;
  return nullptr;
}

// The pupil's reading of a typed number: leading blanks, then a signed
// decimal or a $/x/X/0x/0X hexadecimal of at most 32 bits, nothing after.
std::optional<int> ReadNumber(const QString& typed) {
  qsizetype start = 0;
  while (start < typed.size() && typed[start] == QLatin1Char(' ')) ++start;
  QString digits = typed.mid(start);
  int base = 10;
  if (digits.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive)) {
    digits = digits.mid(2);
    base = 16;
  } else if (digits.startsWith(QLatin1Char('$')) || digits.startsWith(QLatin1Char('x')) ||
             digits.startsWith(QLatin1Char('X'))) {
    digits = digits.mid(1);
    base = 16;
  }
  static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
  static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]+$"));
  if (!(base == 10 ? decimal : hex).match(digits).hasMatch()) return std::nullopt;
  if (base == 16) {
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0'))) digits = digits.mid(1);
    if (digits.size() > 8) return std::nullopt;
    return static_cast<int>(digits.toUInt(nullptr, 16));
  }
  bool ok = false;
  const int value = digits.toInt(&ok, 10);  // Qt refuses what is out of range
  if (!ok) return std::nullopt;
  return value;
}

struct RandomRun {
  std::uint32_t seed;
  Qt::Key closeKey;  // how the pupil answers the message boxes
};
void PrintTo(const RandomRun& run, std::ostream* out) { *out << "seed offset " << run.seed; }

class RandomInputTest : public MainFormTest, public testing::WithParamInterface<RandomRun> {
 protected:
  std::uint32_t Seed() const {
    const QByteArray chosen = qgetenv("GRIDWISE_RANDOM_SEED");
    const std::uint32_t base = chosen.isEmpty() ? kDefaultSeed : chosen.toUInt();
    return base + GetParam().seed;
  }
  static int EventCount() {
    const QByteArray chosen = qgetenv("GRIDWISE_RANDOM_EVENTS");
    return chosen.isEmpty() ? kDefaultEvents : chosen.toInt();
  }

  int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }

  QString RandomText(int maxLength) {
    static const QString alphabet = QStringLiteral("0123456789012345678abcXyz+-$ ");
    QString text;
    for (int length = Below(maxLength + 1); length > 0; --length)
      text += alphabet[Below(static_cast<int>(alphabet.size()))];
    return text;
  }

  void Press(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    ++presses_;
    lastEvent_ = "key " + QKeySequence(static_cast<int>(mods) | k).toString().toStdString();
    key(k, mods);
  }
  void TypeText(const QString& text) {
    presses_ += static_cast<int>(text.size());
    lastEvent_ = "typed '" + text.toStdString() + "'";
    type(text);
  }

  void ListKey(Qt::Key k) {
    if (QWidget* list = QApplication::activePopupWidget(); list != nullptr) {
      ++presses_;
      QTest::keyClick(list->focusWidget() != nullptr ? list->focusWidget() : list, k);
    }
  }

  // One random act of the pupil; answers the list of the mode box if it opened.
  void RandomEvent() {
    const bool inModeBox = focused() == form().cbxMode;
    if (inModeBox) ++inModeBox_;
    // In the mode box the pupil mostly types a mode's first letter or
    // moves through the modes with the arrows.
    const int modeBoxAct = inModeBox ? Below(3) : 2;
    const int pick = modeBoxAct == 0 ? 30 : modeBoxAct == 1 ? 75 : Below(100);
    if (pick < 30) {
      static const QString keys = QStringLiteral("0123456789012345+-$ ");
      TypeText(QString(keys[Below(static_cast<int>(keys.size()))]));
    } else if (pick < 35) {
      static const QString letters = QStringLiteral("amsAMSqz");
      TypeText(QString(letters[Below(static_cast<int>(letters.size()))]));
    } else if (pick < 45) {
      // Often enough right to colour boxes: the focused box's answer.
      const Place place = placeOf(focused());
      const SeenMode* seen = SeenModeOf(form().Mode());
      if (place.column >= 0 && seen != nullptr)
        TypeText(QString::number(seen->answer(place.column, place.row)));
    } else if (pick < 55) {
      Press(Qt::Key_Tab);
    } else if (pick < 60) {
      Press(Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (pick < 66) {
      Press(Qt::Key_Backspace);
    } else if (pick < 69) {
      Press(Qt::Key_Delete);
    } else if (pick < 71) {
      Press(Qt::Key_Return);
    } else if (pick < 73) {
      Press(Qt::Key_Escape);
    } else if (pick < 77) {
      static const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
      Press(arrows[Below(4)]);
    } else if (pick < 79) {
      Press(Qt::Key_X, Qt::ControlModifier);
    } else if (pick < 83) {
      QGuiApplication::clipboard()->setText(Below(10) == 0 ? RandomText(200) : RandomText(6));
      Press(Qt::Key_V, Qt::ControlModifier);
    } else {
      // Half the clicks anywhere, the rest into a box or the mode box (and
      // its list button), which random points alone would seldom hit.
      QWidget* window = form().Handle();
      QRect area = window->rect();
      if (const int aim = Below(20); aim >= 17)
        area = form().cbxMode->Handle()->geometry();
      else if (aim >= 10)
        area = box(Below(10), Below(10))->Handle()->geometry();
      const QPoint at(area.x() + Below(area.width()), area.y() + Below(area.height()));
      QWidget* target = window->childAt(at);
      if (target == nullptr) target = window;
      ++clicks_;
      std::ostringstream what;
      what << "click at " << at.x() << "," << at.y() << " on a "
           << target->metaObject()->className();
      lastEvent_ = what.str();
      QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, at));
    }
    // The mode box's list opened: move in it a little, then pick or cancel.
    if (QApplication::activePopupWidget() != nullptr) {
      for (int moves = Below(3); moves > 0; --moves)
        ListKey(Below(2) == 0 ? Qt::Key_Down : Qt::Key_Up);
      ListKey(Below(2) == 0 ? Qt::Key_Return : Qt::Key_Escape);
      for (int i = 0; i < 5 && QApplication::activePopupWidget() != nullptr; ++i)
        ListKey(Qt::Key_Escape);
    }
    QApplication::processEvents();
    // The offscreen platform leaves a closed list the active window; X gives
    // the activation back to the form (seen on Xvfb), so do as X does.
    if (QWidget* active = QApplication::activeWindow();
        QApplication::activePopupWidget() == nullptr && active != nullptr && !active->isVisible())
      QApplication::setActiveWindow(form().Handle());
    QApplication::processEvents();
  }

  // The invariants; `before` are the boxes' colours before the event.
  void Check(const std::vector<QColor>& before, const std::vector<SeenBox>& seenBoxes) {
    const QString caption = QString::fromStdString(form().Caption());
    const SeenMode* seen = SeenModeOf(form().Mode());
    ASSERT_NE(seen, nullptr) << "mode " << static_cast<int>(form().Mode());
    if (caption != ToQString(kStoredCaption)) modeChosen_ = true;
    if (caption != lastCaption_) ++modeChanges_;
    lastCaption_ = caption;
    if (!modeChosen_) {
      EXPECT_EQ(form().Mode(), dmMultiplication);
    } else {
      EXPECT_EQ(caption, seen->caption);
    }
    EXPECT_EQ(QString::fromStdString(form().lblModeSymbol->Caption()), seen->symbol);

    TWinControl* focus = focused();
    ASSERT_NE(focus, nullptr) << "the focus is on no control of the form after " << lastEvent_
                              << " (focus widget "
                              << (QApplication::focusWidget() != nullptr
                                      ? QApplication::focusWidget()->metaObject()->className()
                                      : "none")
                              << ", active window "
                              << (QApplication::activeWindow() != nullptr
                                      ? QApplication::activeWindow()->metaObject()->className()
                                      : "none")
                              << ")";
    const QString focusText = lineEditOf(focus)->text();

    for (const SeenBox& box : seenBoxes) {
      if (box.infoIcon) continue;
      // An error report is only ever the refusal of the focused box's text.
      EXPECT_EQ(box.text, "'" + focusText + "' is not a valid integer value.");
      EXPECT_FALSE(ReadNumber(focusText).has_value())
          << "refused a number: " << focusText.toStdString();
      ++refusals_;
    }

    for (int c = 0; c < 10; ++c) {
      for (int r = 0; r < 10; ++r) {
        TEdit* edit = box(c, r);
        const QColor now = edit->Handle()->palette().color(QPalette::Base);
        const QColor was =
            before.at((static_cast<std::size_t>(c) * 10) + static_cast<std::size_t>(r));
        if (now == window_) continue;
        EXPECT_EQ(now, seen->colour) << "column " << c << ", row " << r;
        if (was == window_) {
          // Just coloured: what it holds now is what was checked.
          ++colourings_[static_cast<std::size_t>(form().Mode())];
          const QString text = lineEdit(edit)->text();
          EXPECT_EQ(ReadNumber(text), seen->answer(c, r))
              << "column " << c << ", row " << r << " coloured holding '" << text.toStdString()
              << "'";
        }
      }
    }
  }

  std::vector<QColor> Colours() {
    std::vector<QColor> colours;
    for (int c = 0; c < 10; ++c)
      for (int r = 0; r < 10; ++r)
        colours.push_back(box(c, r)->Handle()->palette().color(QPalette::Base));
    return colours;
  }

  std::mt19937 random_;
  QColor window_;
  bool modeChosen_ = false;
  std::string lastEvent_;  // for the failure message
  int presses_ = 0;
  int clicks_ = 0;
  QString lastCaption_ = ToQString(kStoredCaption);
  int modeChanges_ = 0;
  int inModeBox_ = 0;
  int colourings_[3] = {};  // by mode
  int refusals_ = 0;
};

TEST_P(RandomInputTest, WindowStaysConsistent) {
  const std::uint32_t seed = Seed();
  const int events = EventCount();
  std::cout << "[ seed     ] GRIDWISE_RANDOM_SEED base gives " << seed << "\n" << std::flush;
  random_.seed(seed);
  window_ = box(0, 0)->Handle()->palette().color(QPalette::Base);
  ModalBoxes boxes(GetParam().closeKey);

  int tried = 0;
  for (; tried < events; ++tried) {
    std::ostringstream where;
    where << "seed " << seed << ", event " << tried;
    SCOPED_TRACE(where.str());
    const std::vector<QColor> before = Colours();
    boxes.clear();
    RandomEvent();
    Check(before, boxes.seen());
    if (HasFailure()) break;
  }
  std::cout << "[ measured ] seed " << seed << ": " << tried << " events (" << presses_
            << " key presses, " << clicks_ << " clicks), " << modeChanges_ << " mode changes ("
            << inModeBox_ << " events in the mode box), " << colourings_[0] << "/" << colourings_[1]
            << "/" << colourings_[2] << " boxes coloured in the three modes, " << refusals_
            << " conversion errors\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputTest,
                         testing::Values(RandomRun{0, Qt::Key_Return}, RandomRun{1, Qt::Key_Escape},
                                         RandomRun{2, Qt::Key_Space}, RandomRun{3, Qt::Key_Return}),
                         [](const testing::TestParamInfo<RandomRun>& info) {
                           return "Seed" + std::to_string(info.param.seed);
                         });

}  // namespace
