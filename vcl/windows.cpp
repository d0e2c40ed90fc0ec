// SPDX-License-Identifier: GPL-3.0-or-later
// The operating system's answers on Windows.
#include <windows.h>

#include <QLocale>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <vector>

#include "vcl/qt/atspifront.h"
#include "vcl/qt/buses.h"
#include "vcl/qt/system.h"

namespace {

bool IsUsable(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

QString ReadRegistryText(HKEY root, const wchar_t* key, const QString& name) {
  const std::wstring value = name.toStdWString();
  DWORD bytes = 0;
  if (RegGetValueW(root, key, value.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &bytes) !=
          ERROR_SUCCESS ||
      bytes == 0)
    return {};
  std::vector<wchar_t> text(bytes / sizeof(wchar_t) + 1);
  if (RegGetValueW(root, key, value.c_str(), RRF_RT_REG_SZ, nullptr, text.data(), &bytes) !=
      ERROR_SUCCESS)
    return {};
  return QString::fromWCharArray(text.data());
}

}  // namespace

// A program of the GUI subsystem starts without standard streams, unless
// its starter redirected them: --help and --version, and any message, go to
// the console it was started from (cmd, PowerShell) when there is one, and
// to the null device when there is none.
void ConnectStandardStreams() {
  struct Stream {
    DWORD id;
    std::FILE* file;
    const char* console;
    const char* mode;
  };
  const Stream streams[] = {{STD_INPUT_HANDLE, stdin, "CONIN$", "r"},
                            {STD_OUTPUT_HANDLE, stdout, "CONOUT$", "w"},
                            {STD_ERROR_HANDLE, stderr, "CONOUT$", "w"}};
  bool missing[std::size(streams)] = {};
  bool anyMissing = false;
  for (std::size_t i = 0; i < std::size(streams); ++i)
    anyMissing |= missing[i] = !IsUsable(GetStdHandle(streams[i].id));
  if (!anyMissing) return;
  const bool console = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
  for (std::size_t i = 0; i < std::size(streams); ++i)
    if (missing[i])
      (void)std::freopen(console ? streams[i].console : "NUL", streams[i].mode, streams[i].file);
}

// Windows' programs answer "/?" with their help, as its own commands do.
bool IsSystemHelpOption(std::string_view arg) { return arg == "/?"; }

// Windows has no SIGPIPE: a write to a pipe whose reader has gone fails.
void KeepWritingToDeadPipes() {}

void RaiseOpenFileLimit() {}

int FreeFileSlots(int enough) { return enough; }

long long OpenFileLimit() { return LLONG_MAX; }

std::optional<long long> RaiseAddressSpaceLimit() { return std::nullopt; }

std::string ExecutablePath() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size())
      return QString::fromWCharArray(path.data(), static_cast<qsizetype>(length)).toStdString();
    path.resize(path.size() * 2);
  }
}

std::string ToolkitOptionsUsage() {
  return "The toolkit's standard options are accepted too, among them -platform NAME,\n"
         "-style STYLE and -reverse.\n";
}

// The window system is always there on a Windows desktop; what is missing
// is a desktop, as for a service or a program started by a task without a
// signed-in user.
std::string NoDisplayReason(const std::string& /*displayOption*/) {
  return "no desktop to open the window on; start it from a signed-in user's desktop";
}

QString DefaultPlatformPlugin() { return QStringLiteral("windows"); }

// The display languages in the user's settings (Settings, Time & language),
// which the toolkit asks Windows for.
QStringList SystemUiLanguages() {
  QStringList languages;
  for (QString language : QLocale::system().uiLanguages())
    languages << language.replace(u'-', u'_');
  return languages;
}

// The system's table of font substitutes. The original platform's forms
// name "MS Sans Serif", a bitmap font that does not scale; where the table
// has no entry for it, it stands for the dialog font "MS Shell Dlg", whose
// entry names the scalable face made to match it.
QString SystemFontSubstitute(const QString& family) {
  static const wchar_t* const kSubstitutes =
      L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes";
  auto lookUp = [](const QString& name) {
    QString substitute = ReadRegistryText(HKEY_LOCAL_MACHINE, kSubstitutes, name);
    return substitute.left(substitute.indexOf(u','));  // "Name,charset"
  };
  QString substitute = lookUp(family);
  if (substitute.isEmpty() && family.compare(u"MS Sans Serif", Qt::CaseInsensitive) == 0) {
    substitute = lookUp(QStringLiteral("MS Shell Dlg"));
    if (substitute.isEmpty()) substitute = QStringLiteral("Microsoft Sans Serif");
  }
  return substitute;
}

// The desktop's message font (Settings, or the theme), as at 96 DPI: the
// toolkit scales it for the screen as it does every size. Asked of Windows
// itself, so it holds on every platform plug-in, the offscreen one too.
std::optional<QFont> SystemMessageFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  constexpr UINT kBaseDpi = 96;
  using ForDpi = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
  const auto forDpi = reinterpret_cast<ForDpi>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"user32.dll"), "SystemParametersInfoForDpi")));
  const bool read =
      forDpi != nullptr
          ? forDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, kBaseDpi) != 0
          : SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) != 0;
  const LOGFONTW& logical = metrics.lfMessageFont;
  if (!read || logical.lfFaceName[0] == L'\0' || logical.lfHeight == 0) return std::nullopt;
  QFont font(QString::fromWCharArray(logical.lfFaceName));
  // A negative height is the characters' height, a positive one the cell's;
  // either way in pixels at 96 DPI, which is points * 96 / 72.
  font.setPointSizeF(std::abs(logical.lfHeight) * 72.0 / kBaseDpi);
  font.setWeight(logical.lfWeight >= FW_BOLD ? QFont::Bold : QFont::Normal);
  font.setItalic(logical.lfItalic != 0);
  return font;
}

void ConnectToSystem() {}

// A Windows desktop has no message bus the toolkit waits on (its D-Bus
// support is not built for Windows).
void ForgetBusesThatDoNotAnswer() {}

void ForgetAccessibilityServiceThatDoesNotAnswer() {}

void WatchBusesWhileStarting() {}

void StopWatchingBuses() {}

void FrontAssistiveClients() {}
