// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up guards: each refuses, with one line that says why, a desktop
// the window cannot live on, before the toolkit would fail there without a
// word, crash or leave the pupil stuck.
#include "vcl/qt/startguards.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "vcl/forms.h"
#include "vcl/qt/environment.h"
#include "vcl/qt/startup.h"
#include "vcl/qt/system.h"
#include "vcl/qt/x11.h"

namespace {

// The toolkit paints into direct-colour surfaces only (15 bits and more): on
// a palette screen (only an X server offers one) it fails to paint and then
// crashes drawing the caret.
constexpr int kLeastScreenDepth = 15;

// The toolkit multiplies every size by the scale the environment sets and
// checks nothing: 0 leaves no window at all, a negative value makes a huge
// one, a word or a decimal comma is dropped without a word, and a value past
// what a screen holds overflows its own sizes. Three variables set it, one
// multiplying the other: QT_SCALE_FACTOR, and the screen's factor from
// QT_SCREEN_SCALE_FACTORS or, without it, from QT_FONT_DPI (dots per inch
// over 96). Empty counts as unset.
struct ScaleVariable {
  const char* Name;
  const char* Expected;  // what a value must be, for the refusal
  bool List;             // factors for the screens in turn, or by name ("DP-1=2;HDMI-1=1.5")
  double Unit;           // the value that means a factor of 1
};
constexpr ScaleVariable kScaleFactor{"QT_SCALE_FACTOR", "a positive number (such as 1.5)", false,
                                     1};
constexpr ScaleVariable kScreenScaleFactors{
    "QT_SCREEN_SCALE_FACTORS", "a list of positive numbers (such as 1.5, or DP-1=2;HDMI-1=1.5)",
    true, 1};
constexpr ScaleVariable kFontDpi{"QT_FONT_DPI", "a positive whole number (such as 96)", false, 96};
// The least scale at which the window can be read. The toolkit draws a
// window scaled below 1 only in part: measured on Xvfb, at 0.9 its last
// columns and rows of boxes are cut, at 0.75 all but three columns, at 0.5
// even the header's digits lose their foot, and at 0.1 the window is 43 x 25
// pixels. A screen's own scale (and QT_FONT_DPI below 96) never goes below
// 1; QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS do.
constexpr double kLeastReadableScale = 1;
// The largest side of a window an X screen holds: its coordinates are 16-bit.
constexpr int kLargestWindowSide = 32767;
// The most pixels a window may have and still be drawn. Measured on Xvfb: a
// window of 21400 x 12250 pixels (a 1 GiB image) was still painted, one of
// 25680 x 14700 never was, and on another machine painting stopped between
// 377 and 671 MiB. 64 megapixels is the 256 MiB image the toolkit allows
// itself for a picture it reads; no screen made shows more than half of it.
constexpr double kMostPixelsDrawn = 64.0 * 1024 * 1024;

[[noreturn]] void RefuseScale(const std::string& scale, const std::string& why) {
  Say(stderr, ProgramName() + ": " + scale + " " + why + "\n");
  Application->Terminate();
  std::exit(kCannotStart);
}

const std::string& LargerThanAScreenHolds() {
  static const std::string why = "would make the window larger than a screen holds (" +
                                 std::to_string(kLargestWindowSide) + " pixels on each side)";
  return why;
}

std::string Named(const ScaleVariable& variable) {
  return std::string(variable.Name) + "='" + EnvironmentVariable(variable.Name) + "'";
}

// The factor a variable sets, as the toolkit reads it (for a list, its
// largest); refused when it is none. 1 when the variable is unset.
double ScaleFactorOf(const ScaleVariable& variable) {
  const QString value = QString::fromLocal8Bit(EnvironmentVariable(variable.Name));
  if (value.isEmpty()) return 1;
  double largest = 0;
  const QStringList entries = variable.List ? value.split(u';') : QStringList{value};
  for (const QString& entry : entries) {
    if (variable.List && entry.isEmpty()) continue;
    bool isNumber = false;
    const QString number = variable.List ? entry.mid(entry.lastIndexOf(u'=') + 1) : entry;
    const double factor = variable.Unit == 1 ? number.toDouble(&isNumber)
                                             : number.toInt(&isNumber, 10) / variable.Unit;
    if (!isNumber || !std::isfinite(factor) || factor <= 0)
      RefuseScale(Named(variable), std::string("is not ") + variable.Expected);
    largest = std::max(largest, factor);
  }
  if (largest == 0) RefuseScale(Named(variable), std::string("is not ") + variable.Expected);
  return largest;
}

// The variables that set the scale, as the refusals name them: "the
// screen's scale" when none does (the screen's own dots per inch).
std::string ScaleSetBy(double ratio) {
  std::string named;
  for (const ScaleVariable* variable : {&kScaleFactor, &kScreenScaleFactors, &kFontDpi}) {
    if (EnvironmentVariable(variable->Name).empty()) continue;
    if (variable == &kFontDpi && !EnvironmentVariable(kScreenScaleFactors.Name).empty()) continue;
    named += (named.empty() ? "" : " with ") + Named(*variable);
  }
  return named.empty() ? "the screen's scale of " + QString::number(ratio).toStdString() : named;
}

// The toolkit ends the process when no window system can be reached, with a
// hint about reinstalling; while it starts, its messages are held back and a
// fatal one is answered with one line that says what is missing.
struct HeldMessage {
  QtMsgType Type;
  std::string Category;
  QString Text;
};
std::vector<HeldMessage> HeldMessages;
QtMessageHandler ToolkitMessageHandler = nullptr;
CommandLine StartingWith;

[[noreturn]] void RefuseDisplay() {
  const CommandLine& line = StartingWith;
  std::string platform =
      line.Platform.empty() ? EnvironmentVariable("QT_QPA_PLATFORM") : line.Platform;
  if (platform.empty()) platform = DefaultPlatformPlugin().toStdString();
  platform = platform.substr(0, platform.find(':'));
  const bool pluginMissing = std::any_of(HeldMessages.begin(), HeldMessages.end(), [](auto& m) {
    return m.Text.contains(QLatin1String("Could not find the Qt platform plugin"));
  });
  if (pluginMissing && !platform.empty()) {
    Say(stderr, ProgramName() + ": there is no window system plug-in named '" + platform + "'\n");
    std::_Exit(kCannotStart);
  }
  Say(stderr, ProgramName() + ": " + NoDisplayReason(line.Display) + "\n");
  std::_Exit(kCannotStart);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) RefuseDisplay();
  HeldMessages.push_back({type, context.category != nullptr ? context.category : "", text});
}

// Files the window and a message box open once the toolkit has started,
// with room to spare. Measured: building the form takes 2, a box 1 more;
// with that one free a box opened and closed, without it the box stayed an
// empty frame that nothing closed. The rest is room for a screen reader's
// bus and for the fonts and icons a box reads as it first paints.
constexpr int kFilesForAMessageBox = 6;
// Files the toolkit opens as it starts, beyond the standard streams, and
// holds at rest without a bus: the display's connection and its event
// loop's three wakeups. Measured: with fewer than these and a box's free,
// the toolkit aborts (5 in all), or warns of a plug-in it cannot open (6
// and 7) and starts a window whose boxes would never close.
constexpr int kFilesForTheToolkit = 4;
// The address space the window needs, in KiB (ulimit -v). Measured: with
// 100 MiB the toolkit cannot make its bus thread and waits for it for
// ever, with 105 MiB it crashes, and with a session bus and a screen
// reader's bus it needs 130 MiB to paint; twice that leaves room for a
// larger screen, scale and fonts.
constexpr long long kLeastAddressSpace = 256LL * 1024;

[[noreturn]] void RefuseFileLimit() {
  Say(stderr, ProgramName() + ": too few files may be open at once (ulimit -n " +
                  std::to_string(OpenFileLimit()) + "); the window needs " +
                  std::to_string(kFilesForAMessageBox) + " more for its message boxes\n");
  Application->Terminate();
  std::exit(kCannotStart);
}

}  // namespace

void RefuseScaleVariablesThatAreNoScale() {
  double scale = ScaleFactorOf(kScaleFactor);
  for (const ScaleVariable* variable : {&kScaleFactor, &kScreenScaleFactors, &kFontDpi}) {
    const double factor = ScaleFactorOf(*variable);
    // Past this even a window of two pixels is too large, and the toolkit's
    // own sizes overflow.
    if (factor > kLargestWindowSide) RefuseScale(Named(*variable), LargerThanAScreenHolds());
  }
  scale *= EnvironmentVariable(kScreenScaleFactors.Name).empty()
               ? ScaleFactorOf(kFontDpi)
               : ScaleFactorOf(kScreenScaleFactors);
  if (scale > kLargestWindowSide) RefuseScale(ScaleSetBy(scale), LargerThanAScreenHolds());
}

void HoldToolkitMessages(const CommandLine& line) {
  StartingWith = line;
  ToolkitMessageHandler = qInstallMessageHandler(HoldMessage);
}

void ReleaseMessages() {
  qInstallMessageHandler(ToolkitMessageHandler);
  for (const HeldMessage& held : HeldMessages) {
    const QMessageLogContext context(nullptr, 0, nullptr, held.Category.c_str());
    if (ToolkitMessageHandler != nullptr) ToolkitMessageHandler(held.Type, context, held.Text);
  }
  HeldMessages.clear();
}

// A window system that started without a screen (linuxfb without a frame
// buffer) would end the process when the window is made.
void RefuseNoScreen() {
  if (QGuiApplication::primaryScreen() != nullptr) return;
  Say(stderr, ProgramName() + ": the window system '" +
                  QGuiApplication::platformName().toStdString() +
                  "' has no screen to open the window on\n");
  std::_Exit(kCannotStart);
}

void RefuseShallowScreen() {
  if (const std::optional<int> depth = X11ScreenDepthBelow(kLeastScreenDepth)) {
    Say(stderr, ProgramName() + ": the screen has a colour depth of " + std::to_string(*depth) +
                    " bits; the window needs a depth of at least " +
                    std::to_string(kLeastScreenDepth) + " bits\n");
    Application->Terminate();
    std::exit(kCannotStart);
  }
}

// Once the toolkit holds its connections open, as it does at rest: a box
// that could not open its files would never close, and the pupil be stuck.
void RefuseTooFewFiles() {
  if (FreeFileSlots(kFilesForAMessageBox) < kFilesForAMessageBox) RefuseFileLimit();
}

void RefuseLimitsTooLowToStart() {
  RaiseOpenFileLimit();
  constexpr int kNeeded = kFilesForTheToolkit + kFilesForAMessageBox;
  if (FreeFileSlots(kNeeded) < kNeeded) RefuseFileLimit();
  if (const std::optional<long long> space = RaiseAddressSpaceLimit();
      space && *space < kLeastAddressSpace) {
    Say(stderr, ProgramName() + ": too little memory may be used (ulimit -v " +
                    std::to_string(*space) + "); the window needs at least " +
                    std::to_string(kLeastAddressSpace) + " (" +
                    std::to_string(kLeastAddressSpace / 1024) + " MiB)\n");
    std::exit(kCannotStart);
  }
}

// The window as the scale makes it, in the screen's pixels, before it is
// shown: none wider or taller than a screen holds, none too large to draw,
// none scaled too small to read.
void RefuseWindowThatCannotBeDrawn(const TForm& form) {
  const QWidget* window = form.Handle();
  const double ratio = window->devicePixelRatioF();
  if (ratio < kLeastReadableScale)
    RefuseScale(ScaleSetBy(ratio),
                "would make the window too small to read (the scale must be at least " +
                    QString::number(kLeastReadableScale).toStdString() + ")");
  const double width = std::round(window->frameGeometry().width() * ratio);
  const double height = std::round(window->frameGeometry().height() * ratio);
  if (width > kLargestWindowSide || height > kLargestWindowSide)
    RefuseScale(ScaleSetBy(ratio), LargerThanAScreenHolds());
  if (width * height > kMostPixelsDrawn)
    RefuseScale(ScaleSetBy(ratio), "would make the window too large to draw (more than " +
                                       std::to_string(static_cast<int>(kMostPixelsDrawn / 1e6)) +
                                       " million pixels)");
}
