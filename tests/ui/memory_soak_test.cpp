// SPDX-License-Identifier: GPL-3.0-or-later
// A long session in one window: thousands of answers typed and texts pasted
// leave the heap as it was once a mode change has cleared the grid, since a
// box keeps one level of undo and clearing it keeps none. Measured in bytes
// allocated, not in time.
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN  // no dialog control ids (edt10...), which the form's fields are named
#include <windows.h>
#else
#include <malloc.h>
#endif

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>
#include <cstddef>
#include <iostream>
#include <memory>
#include <vector>

#include "gwmain_fixture.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GRIDWISE_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define GRIDWISE_ASAN 1
#endif
#ifdef GRIDWISE_ASAN
// The sanitizer's count of the bytes its heap has handed out and not had
// back (declared here: not every compiler ships the header that has it).
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// The bytes the program holds on the heap now.
std::size_t HeapInUse() {
#ifdef GRIDWISE_ASAN
  return __sanitizer_get_current_allocated_bytes();  // the sanitizer's heap, not the C library's
#elif defined(_WIN32)
  // The C library allocates from the process's heaps: the bytes of every
  // block in use in each of them.
  std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
  heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
  std::size_t inUse = 0;
  for (HANDLE heap : heaps) {
    if (HeapLock(heap) == 0) continue;
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry) != 0)
      if ((entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0) inUse += entry.cbData;
    HeapUnlock(heap);
  }
  return inUse;
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;  // small blocks and those mapped on their own
#endif
}

constexpr int kAnswers = 20000;
constexpr int kLongPastes = 20;
constexpr int kLongPaste = 32767;  // the longest text a box took by default
constexpr std::size_t kAllowedGrowth = std::size_t{256} * 1024;

class MemorySoakTest : public MainFormTest {
 protected:
  // Answers typed over the box's selected text, each left by Tab now and
  // then to be checked; short and long texts pasted over a selected text;
  // then a mode change, which clears every box.
  void Session(int answers, int longPastes) {
    ModalBoxes boxes;
    TEdit* typed = box(3, 4);
    click(typed);
    for (int i = 0; i < answers; ++i) {
      type(i % 2 == 0 ? QStringLiteral("13") : QStringLiteral("21"));  // wrong: the focus stays
      if (i % 1000 == 0) {
        key(Qt::Key_Tab);  // "Please try again." and the text selected again
      } else {
        key(Qt::Key_A, Qt::ControlModifier);
      }
      if (i % 4 == 0) {
        QGuiApplication::clipboard()->setText(QString::number(i));
        key(Qt::Key_V, Qt::ControlModifier);
        key(Qt::Key_A, Qt::ControlModifier);
      }
    }
    key(Qt::Key_Backspace);  // an empty box may be left
    TEdit* pasted = box(6, 2);
    click(pasted);
    QGuiApplication::clipboard()->setText(QString(kLongPaste, QLatin1Char('7')));
    for (int i = 0; i < longPastes; ++i) {
      key(Qt::Key_A, Qt::ControlModifier);
      key(Qt::Key_V, Qt::ControlModifier);
    }
    ASSERT_EQ(lineEdit(pasted)->text().size(), kLongPaste);
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Backspace);
    // The mode box takes pastes too; each names no mode, is told so and
    // clears the grid.
    for (int i = 0; i < longPastes; ++i) {
      click(form().cbxMode);
      key(Qt::Key_A, Qt::ControlModifier);
      key(Qt::Key_V, Qt::ControlModifier);
    }
    QGuiApplication::clipboard()->clear();
    // A mode picked, and another: both clear the grid.
    click(form().cbxMode);
    key(Qt::Key_Down);
    click(form().cbxMode);
    key(Qt::Key_Up);
    ASSERT_TRUE(lineEdit(typed)->text().isEmpty());
    ASSERT_TRUE(lineEdit(pasted)->text().isEmpty());
    ASSERT_EQ(boxes.texts().size(), static_cast<std::size_t>((answers + 999) / 1000 + longPastes));
  }
};

// The measure itself: a block taken from the heap shows in it, and is gone
// from it once given back.
TEST(HeapMeasureTest, SeesABlockTakenAndGivenBack) {
  constexpr std::size_t kBlock = std::size_t{4} * 1024 * 1024;
  const std::size_t before = HeapInUse();
  auto block = std::make_unique<char[]>(kBlock);
  std::fill_n(block.get(), kBlock, 'x');
  const std::size_t holding = HeapInUse();
  block.reset();
  const std::size_t after = HeapInUse();
  EXPECT_GE(holding, before + kBlock);
  EXPECT_LT(after, holding - kBlock / 2);
}

TEST_F(MemorySoakTest, AnswersAndPastesLeaveTheHeapAsItWas) {
  // A short session first brings up what any session keeps (fonts, layouts,
  // the message box's parts).
  ASSERT_NO_FATAL_FAILURE(Session(200, 2));
  const std::size_t before = HeapInUse();
  ASSERT_NO_FATAL_FAILURE(Session(kAnswers, kLongPastes));
  const std::size_t after = HeapInUse();
  const auto growth = static_cast<long long>(after) - static_cast<long long>(before);
  std::cout << "[ measured ] heap in use before " << before << " bytes, after " << kAnswers
            << " answers, " << kAnswers / 4 << " short and " << kLongPastes
            << " long pastes into a box and as many into the mode box, and a mode change " << after
            << " bytes (" << growth << ")\n";
  EXPECT_LT(growth, static_cast<long long>(kAllowedGrowth));
}

}  // namespace
