// SPDX-License-Identifier: GPL-3.0-or-later
// The operating system's answers on Linux and other POSIX systems.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <optional>

#include "vcl/qt/environment.h"
#include "vcl/qt/system.h"

// A program started with a standard stream closed would get its next file,
// the display connection, as that descriptor, and a warning written to
// "stderr" would go into the display's socket.
void ConnectStandardStreams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free descriptor is fd itself, as the lower ones are valid.
    const int opened = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) {
      dup2(opened, fd);
      close(opened);
    }
  }
}

bool IsSystemHelpOption(std::string_view /*arg*/) { return false; }

// A write into a pipe whose reader has gone (`gridwise 2>&1 | true`, a
// launcher that stopped reading) would end the program with SIGPIPE, at
// start-up or at any later warning; the write fails instead.
void KeepWritingToDeadPipes() { std::signal(SIGPIPE, SIG_IGN); }

// A soft limit below the hard one (ulimit -Sn, a launcher's own limit) may
// leave too few for a message box: its window, its painting and its event
// loop each need one more, and one that cannot open them never closes.
void RaiseOpenFileLimit() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= files.rlim_max) return;
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

int FreeFileSlots(int enough) {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return enough;
  int free = 0;
  // A new descriptor takes the lowest free number below the limit.
  for (rlim_t fd = 0; fd < files.rlim_cur && free < enough; ++fd)
    if (fcntl(static_cast<int>(fd), F_GETFD) == -1 && errno == EBADF) ++free;
  return free;
}

long long OpenFileLimit() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return LLONG_MAX;
  return static_cast<long long>(files.rlim_cur);
}

std::optional<long long> RaiseAddressSpaceLimit() {
  rlimit space{};
  if (getrlimit(RLIMIT_AS, &space) != 0) return std::nullopt;
  if (space.rlim_cur < space.rlim_max) {
    space.rlim_cur = space.rlim_max;
    setrlimit(RLIMIT_AS, &space);
    getrlimit(RLIMIT_AS, &space);
  }
  if (space.rlim_cur == RLIM_INFINITY) return std::nullopt;
  return static_cast<long long>(space.rlim_cur / 1024);
}

std::string ExecutablePath() {
  std::array<char, PATH_MAX> path{};
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return {};
  return {path.data(), static_cast<std::size_t>(length)};
}

std::string ToolkitOptionsUsage() {
  return "The toolkit's standard options are accepted too, among them -platform NAME,\n"
         "-display DISPLAY, -style STYLE and -reverse. Without a desktop session,\n"
         "start it under xvfb-run.\n";
}

std::string NoDisplayReason(const std::string& displayOption) {
  std::string tried;
  if (!displayOption.empty()) tried = "-display " + displayOption;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const std::string value = EnvironmentVariable(variable);
    if (displayOption.empty() && !value.empty())
      tried += std::string(tried.empty() ? "" : ", ") + variable + "=" + value;
  }
  const std::string what =
      tried.empty() ? "no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset)"
                    : "cannot open the window on the display (" + tried + ")";
  return what + "; start it in a desktop session, or under xvfb-run on a machine without one";
}

QString DefaultPlatformPlugin() { return {}; }

QStringList SystemUiLanguages() { return {}; }

QString SystemFontSubstitute(const QString& /*family*/) { return {}; }

std::optional<QFont> SystemMessageFont() { return std::nullopt; }

void ConnectToSystem() {}
