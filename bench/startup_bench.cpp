// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, peak memory and idle cost of our program against the bare Qt
// window, measured from outside on one X server so both are treated alike.
//
//   startup_bench OURS FLOOR [SAME] [--runs N] [--idle-runs N] [--idle-seconds S]
//                 [--map-seconds S] [--bus-only]
//
// FLOOR is the bare Qt window, SAME the same window as ours in plain Qt.
// Each run execs the program, takes the time (and the CPU time the process
// used) until its top-level window is mapped (a MapNotify on the root window for a window whose
// _NET_WM_PID is the child), lets it settle, closes it the way a window manager would
// (WM_DELETE_WINDOW) and reads its peak RSS from wait4(). Idle runs read the
// process's CPU clock (user + system, all threads) across S seconds of
// waiting. Runs alternate between the programs. Output is one line per
// run, tab separated, for bench/run_bench.py to summarise. With SAME, a last
// line says whether its window shows the very pixels ours does.
//
// Every program finds the same session bus, a private one started for the
// run as a desktop has one ("startup" and "idle" runs); the "nobus" runs
// start them again with the bus disabled for all (not with --bus-only). A
// window not mapped within --map-seconds (20) fails the run. A program left without
// any bus address would start a bus of its own (dbus-launch), which would
// outlive the run. Everything started here is stopped before it ends.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX has no header for it

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + (errno != 0 ? std::string(": ") + std::strerror(errno) : ""));
}

// A private X server for the whole measurement, so no desktop, window
// manager or other test disturbs it.
class XServer {
 public:
  XServer() {
    int ready[2];
    if (pipe(ready) != 0) Fail("pipe");
    pid_ = fork();
    if (pid_ < 0) Fail("fork");
    if (pid_ == 0) {
      close(ready[0]);
      // Its probing for a free display number is noise, not news.
      if (const int null = open("/dev/null", O_WRONLY); null >= 0) dup2(null, STDERR_FILENO);
      const std::string fd = std::to_string(ready[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
             "1280x1024x24", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    std::string number;
    char ch = 0;
    while (read(ready[0], &ch, 1) == 1 && ch != '\n') number += ch;
    close(ready[0]);
    if (number.empty()) throw std::runtime_error("Xvfb did not start (is it installed?)");
    name_ = ":" + number;
  }
  ~XServer() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  [[nodiscard]] const std::string& Name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// A runtime directory for the programs (Qt wants one), removed afterwards.
class RuntimeDir {
 public:
  RuntimeDir() {
    if (mkdtemp(path_.data()) == nullptr) Fail("mkdtemp");
  }
  ~RuntimeDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  RuntimeDir(const RuntimeDir&) = delete;
  RuntimeDir& operator=(const RuntimeDir&) = delete;

  [[nodiscard]] const std::string& Path() const { return path_; }

 private:
  std::string path_ = "/tmp/gridwise-bench-XXXXXX";
};

// The run's own session bus: a daemon with no services to start, so nothing
// but the programs themselves talks on it, stopped at the end.
class SessionBus {
 public:
  explicit SessionBus(const std::string& folder) {
    const std::string config = folder + "/session-bus.conf";
    if (FILE* file = std::fopen(config.c_str(), "w"); file != nullptr) {
      std::fprintf(file,
                   "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                   "1.0//EN\"\n \"http://www.freedesktop.org/standards/dbus/1.0/"
                   "busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:dir=%s</listen>"
                   "<auth>EXTERNAL</auth><policy context=\"default\">"
                   "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                   "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n",
                   folder.c_str());
      std::fclose(file);
    } else {
      Fail("cannot write " + config);
    }
    int ready[2];
    if (pipe(ready) != 0) Fail("pipe");
    pid_ = fork();
    if (pid_ < 0) Fail("fork");
    if (pid_ == 0) {
      close(ready[0]);
      // What it cannot raise as root (its file limit) is no news either.
      if (const int null = open("/dev/null", O_WRONLY); null >= 0) dup2(null, STDERR_FILENO);
      const std::string print = "--print-address=" + std::to_string(ready[1]);
      const std::string file = "--config-file=" + config;
      execlp("dbus-daemon", "dbus-daemon", "--nofork", "--nopidfile", file.c_str(), print.c_str(),
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    char ch = 0;
    while (read(ready[0], &ch, 1) == 1 && ch != '\n') address_ += ch;
    close(ready[0]);
    if (address_.empty()) {
      waitpid(pid_, nullptr, 0);
      throw std::runtime_error("dbus-daemon did not start (is it installed?)");
    }
  }
  ~SessionBus() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  SessionBus(const SessionBus&) = delete;
  SessionBus& operator=(const SessionBus&) = delete;

  [[nodiscard]] const std::string& Address() const { return address_; }

 private:
  pid_t pid_ = -1;
  std::string address_;
};

struct Run {
  double mapMs = 0;       // exec to the window mapped
  double mapCpuMs = 0;    // user + system until then, all threads
  long peakRssKb = 0;     // ru_maxrss over the whole life
  double cpuMs = 0;       // user + system over the whole life
  double idleCpuMs = -1;  // over the idle window, when asked for
  int width = 0, height = 0;
};

class Watcher {
 public:
  explicit Watcher(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    if (display_ == nullptr) throw std::runtime_error("cannot open display " + display);
    root_ = DefaultRootWindow(display_);
    XSelectInput(display_, root_, SubstructureNotifyMask);
    pidAtom_ = XInternAtom(display_, "_NET_WM_PID", False);
    protocolsAtom_ = XInternAtom(display_, "WM_PROTOCOLS", False);
    deleteAtom_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    XSync(display_, False);
  }
  ~Watcher() { XCloseDisplay(display_); }
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;

  // Waits for a top-level window of that process to be mapped.
  std::optional<Window> WaitForMap(pid_t pid, Clock::time_point deadline) {
    while (true) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect &&
            PidOf(event.xmap.window) == pid)
          return event.xmap.window;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      if (left <= 0ms) return std::nullopt;
      pollfd fd{ConnectionNumber(display_), POLLIN, 0};
      poll(&fd, 1, static_cast<int>(left.count()));
    }
  }

  // The window's pixels as the X server holds them, row after row.
  std::vector<std::uint32_t> Pixels(Window window) {
    std::vector<std::uint32_t> pixels;
    int width = 0, height = 0;
    Size(window, width, height);
    XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (image == nullptr) return pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)));
    XDestroyImage(image);
    return pixels;
  }

  void Size(Window window, int& width, int& height) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, window, &attributes) != 0) {
      width = attributes.width;
      height = attributes.height;
    }
  }

  // What a window manager sends when the close button is pressed.
  void Close(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocolsAtom_;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteAtom_);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
  }

  // Reads and drops what arrived, so the queue does not grow between runs.
  void Drain() {
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
    }
  }

 private:
  long PidOf(Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr) {
      if (format == 32 && count == 1) pid = *reinterpret_cast<long*>(data);
      XFree(data);
    }
    return pid;
  }

  Display* display_;
  Window root_;
  Atom pidAtom_, protocolsAtom_, deleteAtom_;
};

// The address that makes the bus library give up at once, starting nothing.
constexpr const char* kNoBus = "disabled:";

// The environment all programs start in: our X server, the X platform, the
// session bus given (none of the caller's, and no accessibility bus: the
// toolkit asks the session bus for it), and a runtime directory of their own
// when the caller has none.
std::vector<std::string> ChildEnvironment(const std::string& display, const std::string& bus,
                                          const std::string& runtime) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (entry.starts_with("DISPLAY=") || entry.starts_with("QT_QPA_PLATFORM=") ||
        entry.starts_with("WAYLAND_DISPLAY=") || entry.starts_with("DBUS_SESSION_BUS_ADDRESS=") ||
        entry.starts_with("AT_SPI_BUS_ADDRESS="))
      continue;
    env.push_back(entry);
  }
  env.emplace_back("DISPLAY=" + display);
  env.emplace_back("QT_QPA_PLATFORM=xcb");
  env.emplace_back("DBUS_SESSION_BUS_ADDRESS=" + bus);
  if (std::getenv("XDG_RUNTIME_DIR") == nullptr) env.push_back("XDG_RUNTIME_DIR=" + runtime);
  return env;
}

double ProcessCpuMs(pid_t pid) {
  clockid_t clock = 0;
  timespec ts{};
  if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &ts) != 0) return -1;
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// A program and its environment, made ready before the clock starts.
class Command {
 public:
  Command(const std::string& program, const std::vector<std::string>& env)
      : program_(program), argv_{const_cast<char*>(program_.c_str()), nullptr} {
    envp_.reserve(env.size() + 1);
    for (const std::string& e : env) envp_.push_back(const_cast<char*>(e.c_str()));
    envp_.push_back(nullptr);
  }

  [[nodiscard]] pid_t Start() const {
    const pid_t pid = fork();
    if (pid < 0) Fail("fork");
    if (pid == 0) {
      execve(program_.c_str(), argv_.data(), envp_.data());
      _exit(127);
    }
    return pid;
  }

 private:
  std::string program_;
  std::vector<char*> argv_;
  std::vector<char*> envp_;
};

std::chrono::seconds MapLimit = 20s;  // for a window to be mapped

Run RunOnce(Watcher& watcher, const std::string& program, const std::vector<std::string>& env,
            std::chrono::milliseconds idle) {
  const Command command(program, env);
  watcher.Drain();
  Run run;
  const auto start = Clock::now();
  const pid_t pid = command.Start();
  const auto window = watcher.WaitForMap(pid, start + MapLimit);
  const auto mapped = Clock::now();
  if (window) {
    run.mapMs = Milliseconds(mapped - start);
    run.mapCpuMs = ProcessCpuMs(pid);
    watcher.Size(*window, run.width, run.height);
    // Long enough for the first paint and whatever the program does after.
    std::this_thread::sleep_for(idle > 0ms ? 1000ms : 500ms);
    if (idle > 0ms) {
      const double before = ProcessCpuMs(pid);
      std::this_thread::sleep_for(idle);
      run.idleCpuMs = ProcessCpuMs(pid) - before;
    }
    watcher.Close(*window);
  } else {
    kill(pid, SIGKILL);
  }

  int status = 0;
  rusage usage{};
  const auto deadline = Clock::now() + 5s;
  while (wait4(pid, &status, WNOHANG, &usage) == 0) {
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      wait4(pid, &status, 0, &usage);
      break;
    }
    std::this_thread::sleep_for(2ms);
  }
  if (!window)
    throw std::runtime_error(program + ": no window was mapped within " +
                             std::to_string(MapLimit.count()) + " s");
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(program + ": did not exit cleanly when closed");
  run.peakRssKb = usage.ru_maxrss;
  run.cpuMs = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
              static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  return run;
}

// The distinct pictures a program's window shows in its first seconds: the
// focused box's caret blinks, so a few looks catch it on and off.
std::set<std::vector<std::uint32_t>> Looks(Watcher& watcher, const std::string& program,
                                           const std::vector<std::string>& env) {
  const Command command(program, env);
  watcher.Drain();
  const pid_t pid = command.Start();
  std::set<std::vector<std::uint32_t>> looks;
  const auto window = watcher.WaitForMap(pid, Clock::now() + 20s);
  if (window) {
    std::this_thread::sleep_for(700ms);  // painted and settled
    for (int i = 0; i < 12; ++i) {
      looks.insert(watcher.Pixels(*window));
      std::this_thread::sleep_for(130ms);
    }
    watcher.Close(*window);
  } else {
    kill(pid, SIGKILL);
  }
  waitpid(pid, nullptr, 0);
  if (!window) throw std::runtime_error(program + ": no window was mapped within 20 s");
  return looks;
}

int Main(int argc, char** argv) {
  std::vector<std::string> programs;
  int runs = 7;
  int idleRuns = 3;
  int idleSeconds = 10;
  bool busOnly = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto next = [&]() -> int {
      if (i + 1 >= argc) throw std::runtime_error(arg + " needs a number");
      return std::stoi(argv[++i]);
    };
    if (arg == "--runs")
      runs = next();
    else if (arg == "--idle-runs")
      idleRuns = next();
    else if (arg == "--idle-seconds")
      idleSeconds = next();
    else if (arg == "--map-seconds")
      MapLimit = std::chrono::seconds(next());
    else if (arg == "--bus-only")
      busOnly = true;
    else
      programs.push_back(arg);
  }
  if (programs.size() != 2 && programs.size() != 3)
    throw std::runtime_error(
        "usage: startup_bench OURS FLOOR [SAME] [--runs N] [--idle-runs N] [--idle-seconds S] "
        "[--map-seconds S] [--bus-only]");

  const XServer server;
  Watcher watcher(server.Name());
  const RuntimeDir runtime;
  const SessionBus bus(runtime.Path());
  const auto env = ChildEnvironment(server.Name(), bus.Address(), runtime.Path());
  const auto envNoBus = ChildEnvironment(server.Name(), kNoBus, runtime.Path());
  const char* names[] = {"ours", "floor", "same"};
  const std::size_t count = programs.size();

  std::printf(
      "# kind\tprogram\trun\tmap_ms\tmap_cpu_ms\tpeak_rss_kb\tcpu_ms\tidle_cpu_ms\twindow\n");
  auto report = [&](const char* kind, std::size_t which, int index, const Run& r) {
    std::printf("%s\t%s\t%d\t%.2f\t%.2f\t%ld\t%.2f\t%.3f\t%dx%d\n", kind, names[which], index,
                r.mapMs, r.mapCpuMs, r.peakRssKb, r.cpuMs, r.idleCpuMs, r.width, r.height);
    std::fflush(stdout);
  };
  // One unmeasured run each fills the caches (fontconfig, pages) for both.
  for (std::size_t p = 0; p < count; ++p)
    report("warmup", p, 0, RunOnce(watcher, programs[p], env, 0ms));
  for (int i = 1; i <= runs; ++i)
    for (std::size_t p = 0; p < count; ++p) {
      report("startup", p, i, RunOnce(watcher, programs[p], env, 0ms));
      if (!busOnly) report("nobus", p, i, RunOnce(watcher, programs[p], envNoBus, 0ms));
    }
  for (int i = 1; i <= idleRuns; ++i)
    for (std::size_t p = 0; p < 2; ++p)
      report("idle", p, i, RunOnce(watcher, programs[p], env, std::chrono::seconds(idleSeconds)));
  if (count == 3) {
    // The same looks, caret on and caret off; a loaded moment may miss one, so a few tries.
    bool same = false;
    for (int attempt = 0; attempt < 3 && !same; ++attempt)
      same = Looks(watcher, programs[0], env) == Looks(watcher, programs[2], env);
    std::printf("pixels\tsame\t%s\n", same ? "identical" : "different");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Main(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "startup_bench: %s\n", error.what());
    return 1;
  }
}
