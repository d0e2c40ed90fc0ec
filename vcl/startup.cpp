// SPDX-License-Identifier: GPL-3.0-or-later
// A program's start from its command line: valid standard streams, its own
// options and the toolkit's, and the guards that refuse, with one clear line,
// a desktop its window cannot live on.
//
// TApplication::Initialize(argc, argv) is defined here, not in forms.cpp with
// the rest of its class, because it is what a program links in: it uses the
// ProgramInfo that a program defines as it defines main, and the tests,
// which start the toolkit with Initialize() alone, link without it.
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/forms.h"
#include "vcl/programinfo.h"
#include "vcl/qt/buses.h"
#include "vcl/qt/system.h"
#include "vcl/qt/x11.h"

namespace {

constexpr int kCannotStart = 1;
constexpr int kBadCommandLine = 2;
// The toolkit paints into direct-colour surfaces only (15 bits and more): on
// a palette screen (only an X server offers one) it fails to paint and then
// crashes drawing the caret.
constexpr int kLeastScreenDepth = 15;

// Answers whether the text got out: a stream whose reader has gone fails,
// and ends nothing (see KeepWritingToDeadPipes).
bool Say(std::FILE* stream, const std::string& text) {
  const bool written = std::fputs(text.c_str(), stream) >= 0;
  return std::fflush(stream) == 0 && written;
}

std::string ProgramName() { return std::string(ProgramInfo.Name); }

std::string Usage() {
  return "Usage: " + ProgramName() + " [OPTION]...\n" + std::string(ProgramInfo.Summary) +
         ".\n"
         "\n"
         "  -h, --help     print this help and exit\n"
         "      --version  print the version and exit\n"
         "\n" +
         ToolkitOptionsUsage();
}

[[noreturn]] void RefuseCommandLine(const std::string& what) {
  Say(stderr,
      ProgramName() + ": " + what + "\nTry '" + ProgramName() + " --help' for more information.\n");
  std::exit(kBadCommandLine);
}

// The toolkit's own options, which it takes out of the command line itself.
// Written with one dash or two; a value follows as the next argument, or,
// for the few that allow it, after "=".
struct ToolkitOption {
  std::string_view Name;
  bool TakesValue;
  bool ValueAfterEquals;
};
constexpr std::array kToolkitOptions{
    ToolkitOption{"platform", true, false},
    ToolkitOption{"platformpluginpath", true, false},
    ToolkitOption{"platformtheme", true, false},
    ToolkitOption{"plugin", true, false},
    ToolkitOption{"qwindowgeometry", true, false},
    ToolkitOption{"geometry", true, false},
    ToolkitOption{"qwindowicon", true, false},
    ToolkitOption{"icon", true, false},
    ToolkitOption{"qwindowtitle", true, false},
    ToolkitOption{"title", true, false},
    ToolkitOption{"session", true, false},
    ToolkitOption{"display", true, false},
    ToolkitOption{"name", true, false},
    ToolkitOption{"visual", true, false},
    ToolkitOption{"style", true, true},
    ToolkitOption{"stylesheet", true, true},
    ToolkitOption{"qmljsdebugger", true, true},
    ToolkitOption{"reverse", false, false},
    ToolkitOption{"widgetcount", false, false},
    ToolkitOption{"sync", false, false},
    ToolkitOption{"nograb", false, false},
    ToolkitOption{"dograb", false, false},
    ToolkitOption{"testability", false, false},
};

// What the command line asks for, beyond the toolkit's options.
struct CommandLine {
  bool Help = false;
  bool Version = false;
  std::string Platform;  // the -platform and -display values, if given
  std::string Display;
};

CommandLine ReadCommandLine(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      line.Help = true;
      return line;
    }
    if (arg == "--version") {
      line.Version = true;
      return line;
    }
    if (arg.size() < 2 || arg[0] != '-')
      RefuseCommandLine("unexpected argument '" + std::string(arg) + "'");
    std::string_view name = arg.substr(arg.starts_with("--") ? 2 : 1);
    const std::size_t equals = name.find('=');
    const bool attached = equals != std::string_view::npos;
    if (attached) name = name.substr(0, equals);
    const auto* option = std::find_if(kToolkitOptions.begin(), kToolkitOptions.end(),
                                      [&](const ToolkitOption& o) { return o.Name == name; });
    if (option == kToolkitOptions.end() || (attached && !option->ValueAfterEquals))
      RefuseCommandLine("unknown option '" + std::string(arg) + "'");
    if (!option->TakesValue || attached) continue;
    if (i + 1 >= argc) RefuseCommandLine("option '" + std::string(arg) + "' needs a value");
    const std::string value = argv[++i];
    if (name == "platform") line.Platform = value;
    if (name == "display") line.Display = value;
  }
  return line;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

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
  return std::string(variable.Name) + "='" + Environment(variable.Name) + "'";
}

// The factor a variable sets, as the toolkit reads it (for a list, its
// largest); refused when it is none. 1 when the variable is unset.
double ScaleFactorOf(const ScaleVariable& variable) {
  const QString value = QString::fromLocal8Bit(Environment(variable.Name));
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
    if (Environment(variable->Name).empty()) continue;
    if (variable == &kFontDpi && !Environment(kScreenScaleFactors.Name).empty()) continue;
    named += (named.empty() ? "" : " with ") + Named(*variable);
  }
  return named.empty() ? "the screen's scale of " + QString::number(ratio).toStdString() : named;
}

void RefuseScaleVariablesThatAreNoScale() {
  double scale = ScaleFactorOf(kScaleFactor);
  for (const ScaleVariable* variable : {&kScaleFactor, &kScreenScaleFactors, &kFontDpi}) {
    const double factor = ScaleFactorOf(*variable);
    // Past this even a window of two pixels is too large, and the toolkit's
    // own sizes overflow.
    if (factor > kLargestWindowSide) RefuseScale(Named(*variable), LargerThanAScreenHolds());
  }
  scale *= Environment(kScreenScaleFactors.Name).empty() ? ScaleFactorOf(kFontDpi)
                                                         : ScaleFactorOf(kScreenScaleFactors);
  if (scale > kLargestWindowSide) RefuseScale(ScaleSetBy(scale), LargerThanAScreenHolds());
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
  std::string platform = line.Platform.empty() ? Environment("QT_QPA_PLATFORM") : line.Platform;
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

void ReleaseMessages() {
  qInstallMessageHandler(ToolkitMessageHandler);
  for (const HeldMessage& held : HeldMessages) {
    const QMessageLogContext context(nullptr, 0, nullptr, held.Category.c_str());
    if (ToolkitMessageHandler != nullptr) ToolkitMessageHandler(held.Type, context, held.Text);
  }
  HeldMessages.clear();
}

// Files the window and a message box open once the toolkit has started,
// with room to spare. Measured: building the form takes 2, a box 1 more;
// with that one free a box opened and closed, without it the box stayed an
// empty frame that nothing closed. The rest is room for a screen reader's
// bus and for the fonts and icons a box reads as it first paints.
constexpr int kFilesForAMessageBox = 6;

// Once the toolkit holds its connections open, as it does at rest: a box
// that could not open its files would never close, and the pupil be stuck.
void RefuseTooFewFiles() {
  if (FreeFileSlots(kFilesForAMessageBox) >= kFilesForAMessageBox) return;
  Say(stderr, ProgramName() + ": too few files may be open at once (ulimit -n " +
                  std::to_string(OpenFileLimit()) + "); the window needs " +
                  std::to_string(kFilesForAMessageBox) + " more for its message boxes\n");
  Application->Terminate();
  std::exit(kCannotStart);
}

// The window as the scale makes it, in the screen's pixels, before it is
// shown: none wider or taller than a screen holds, none too large to draw,
// none smaller than a pixel.
void RefuseWindowThatCannotBeDrawn(const TForm& form) {
  const QWidget* window = form.Handle();
  const double ratio = window->devicePixelRatioF();
  const double width = std::round(window->frameGeometry().width() * ratio);
  const double height = std::round(window->frameGeometry().height() * ratio);
  if (width > kLargestWindowSide || height > kLargestWindowSide)
    RefuseScale(ScaleSetBy(ratio), LargerThanAScreenHolds());
  if (width * height > kMostPixelsDrawn)
    RefuseScale(ScaleSetBy(ratio), "would make the window too large to draw (more than " +
                                       std::to_string(static_cast<int>(kMostPixelsDrawn / 1e6)) +
                                       " million pixels)");
  if (width < 1 || height < 1)
    RefuseScale(ScaleSetBy(ratio), "would make the window smaller than a pixel");
}

}  // namespace

void TApplication::Initialize(int& argc, char** argv) {
  ConnectStandardStreams();
  KeepWritingToDeadPipes();
  const CommandLine line = ReadCommandLine(argc, argv);
  if (line.Help) std::exit(Say(stdout, Usage()) ? EXIT_SUCCESS : EXIT_FAILURE);
  if (line.Version)
    std::exit(Say(stdout, ProgramName() + " " + std::string(ProgramInfo.Version) + "\n")
                  ? EXIT_SUCCESS
                  : EXIT_FAILURE);
  RefuseScaleVariablesThatAreNoScale();
  RaiseOpenFileLimit();

  // The window's class under X and its app id under Wayland, which the
  // desktop matches with the menu entry.
  QCoreApplication::setApplicationName(QString::fromUtf8(ProgramInfo.Name));
  QCoreApplication::setApplicationVersion(QString::fromUtf8(ProgramInfo.Version));
  QGuiApplication::setDesktopFileName(QString::fromUtf8(ProgramInfo.ApplicationId));

  ForgetBusesThatDoNotAnswer();
  StartingWith = line;
  ToolkitMessageHandler = qInstallMessageHandler(HoldMessage);
  StartToolkit(argc, argv);
  // A window system that started without a screen (linuxfb without a frame
  // buffer) would end the process when the window is made.
  if (QGuiApplication::primaryScreen() == nullptr) {
    Say(stderr, ProgramName() + ": the window system '" +
                    QGuiApplication::platformName().toStdString() +
                    "' has no screen to open the window on\n");
    std::_Exit(kCannotStart);
  }
  ReleaseMessages();

  if (const std::optional<int> depth = X11ScreenDepthBelow(kLeastScreenDepth)) {
    Say(stderr, ProgramName() + ": the screen has a colour depth of " + std::to_string(*depth) +
                    " bits; the window needs a depth of at least " +
                    std::to_string(kLeastScreenDepth) + " bits\n");
    Terminate();
    std::exit(kCannotStart);
  }
  RefuseTooFewFiles();
  ForgetAccessibilityServiceThatDoesNotAnswer();
  FallBackToUsableComposeTable();
  FGuardMainWindow = RefuseWindowThatCannotBeDrawn;
}
