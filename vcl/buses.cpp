
// SPDX-License-Identifier: GPL-3.0-or-later
// The message buses of the desktop session, tried briefly before the toolkit
// starts. The toolkit connects to the session bus on its own (for screen
// readers, an input method, a desktop's theme) and to the accessibility bus,
// and waits for their answer without limit: a bus whose daemon is stopped,
// or a socket nobody serves, would keep the window from ever appearing. A
// bus that does not answer within kBusAnswerWait counts as absent for the
// run; so does one that takes the connection, or the login, and then says
// nothing. Without a session bus none is started: the bus library would start
// one for the display (autolaunch) and leave it running after the program.
// The input-method daemon's bus (ibus) is tried the same way.
#include "vcl/qt/buses.h"
#include "vcl/qt/environment.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <dirent.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "vcl/qt/x11.h"

namespace {

using Clock = std::chrono::steady_clock;

// An address of this kind the bus library refuses at once, without trying
// anything else.
constexpr const char* kNoBus = "disabled:";

// One entry of a bus address list ("unix:path=/run/user/1000/bus;tcp:...").
struct BusAddress {
  std::string Transport;
  std::map<std::string, std::string> Keys;
};

// A value of an address, its %XX escapes undone.
std::string Unescaped(std::string_view text) {
  std::string value;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const std::string hex(text.substr(i + 1, 2));
      char* end = nullptr;
      const long code = std::strtol(hex.c_str(), &end, 16);
      if (end == hex.c_str() + 2) {
        value += static_cast<char>(code);
        i += 2;
        continue;
      }
    }
    value += text[i];
  }
  return value;
}

std::vector<BusAddress> AddressList(std::string_view text) {
  std::vector<BusAddress> list;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(';'), text.size());
    const std::string_view entry = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos) continue;  // the library refuses it at once
    BusAddress address{std::string(entry.substr(0, colon)), {}};
    std::string_view keys = entry.substr(colon + 1);
    while (!keys.empty()) {
      const std::size_t comma = std::min(keys.find(','), keys.size());
      const std::string_view pair = keys.substr(0, comma);
      keys.remove_prefix(std::min(comma + 1, keys.size()));
      const std::size_t equals = pair.find('=');
      if (equals != std::string_view::npos)
        address.Keys[std::string(pair.substr(0, equals))] = Unescaped(pair.substr(equals + 1));
    }
    list.push_back(std::move(address));
  }
  return list;
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  [[nodiscard]] int get() const { return fd_; }

 private:
  int fd_;
};

// Waits for the descriptor to be ready for `events` until the deadline.
bool Ready(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd wanted{fd, events, 0};
    const int ready = poll(&wanted, 1, static_cast<int>(left));
    if (ready > 0) return true;
    if (ready == 0) return false;
    if (errno != EINTR) return false;
  }
}

enum class Answer : std::uint8_t {
  Answers,      // a daemon that reads and replies (or closes): the toolkit gets its answer
  Silent,       // it takes the connection and says nothing in time: the toolkit would hang
  Unreachable,  // refused or missing: the library fails at once and tries the next entry
};

// The bus's first call, Hello, as the library sends it once logged in: a
// little-endian method call, serial 1, with no body and four header fields.
std::string HelloCall() {
  std::string fields;
  const auto add = [&fields](char code, char type, std::string_view value) {
    fields.resize((fields.size() + 7) / 8 * 8, '\0');  // each field starts on 8 bytes
    fields += {code, '\1', type, '\0'};
    const auto length = static_cast<std::uint32_t>(value.size());
    for (int shift = 0; shift < 32; shift += 8) fields += static_cast<char>(length >> shift & 0xff);
    fields += value;
    fields += '\0';
  };
  add(1, 'o', "/org/freedesktop/DBus");  // path
  add(6, 's', "org.freedesktop.DBus");   // destination
  add(2, 's', "org.freedesktop.DBus");   // interface
  add(3, 's', "Hello");                  // member
  std::string call{'l', '\1', '\0', '\1', '\0', '\0', '\0', '\0', '\1', '\0', '\0', '\0'};
  const auto length = static_cast<std::uint32_t>(fields.size());
  for (int shift = 0; shift < 32; shift += 8) call += static_cast<char>(length >> shift & 0xff);
  call += fields;
  call.resize((call.size() + 7) / 8 * 8, '\0');  // the body starts on 8 bytes
  return call;
}

// Reads one line of the login (up to CR LF); empty when none came in time
// or the daemon closed the connection.
std::string LoginLine(int fd, Clock::time_point deadline, bool& closed) {
  std::string line;
  char byte = 0;
  while (!line.ends_with("\r\n") && line.size() < 512) {
    if (!Ready(fd, POLLIN, deadline)) return {};
    const ssize_t got = recv(fd, &byte, 1, 0);
    if (got <= 0) {
      if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      closed = true;
      return {};
    }
    line += byte;
  }
  return line;
}

bool SendAll(int fd, std::string_view data) {
  return send(fd, data.data(), data.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(data.size());
}

// Connects and goes as far as the library goes before the toolkit has its
// connection: the login (EXTERNAL, as the library offers it first) and the
// first call, Hello. A daemon that runs answers each at once; one that
// accepts the connection, or even the login, and then says nothing would
// hold the toolkit. A daemon that refuses or closes answers all the same:
// the library learns it at once.
Answer Ask(const sockaddr* where, socklen_t length, int family, Clock::time_point deadline) {
  const Descriptor socket(::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (socket.get() < 0) return Answer::Unreachable;
  if (connect(socket.get(), where, length) != 0) {
    // A full backlog (EAGAIN on a local socket) is a daemon that accepts nothing.
    if (errno == EAGAIN) return Answer::Silent;
    if (errno != EINPROGRESS) return Answer::Unreachable;
    if (!Ready(socket.get(), POLLOUT, deadline)) return Answer::Silent;
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
      return Answer::Unreachable;
  }
  std::string uid;  // the user's number in hex digits of its decimal digits
  for (const char digit : std::to_string(getuid())) {
    constexpr std::string_view kHex = "0123456789abcdef";
    uid += {kHex[static_cast<unsigned char>(digit) >> 4], kHex[digit & 0xf]};
  }
  if (!SendAll(socket.get(), std::string(1, '\0') + "AUTH EXTERNAL " + uid + "\r\n"))
    return Answer::Answers;  // closed already: the library learns it at once too
  bool closed = false;
  const std::string reply = LoginLine(socket.get(), deadline, closed);
  if (closed) return Answer::Answers;
  if (reply.empty()) return Answer::Silent;
  if (!reply.starts_with("OK ")) return Answer::Answers;  // refused: the library fails at once
  if (!SendAll(socket.get(), "BEGIN\r\n" + HelloCall())) return Answer::Answers;
  return Ready(socket.get(), POLLIN, deadline) ? Answer::Answers : Answer::Silent;
}

Answer AskUnix(const BusAddress& address, Clock::time_point deadline) {
  sockaddr_un where{};
  where.sun_family = AF_UNIX;
  std::string name;
  std::size_t offset = 0;
  if (const auto path = address.Keys.find("path"); path != address.Keys.end()) {
    name = path->second;
  } else if (const auto abstract = address.Keys.find("abstract"); abstract != address.Keys.end()) {
    name = abstract->second;
    offset = 1;  // a name in the abstract namespace starts with a zero byte
  } else {
    return Answer::Unreachable;  // a server's address (dir=, tmpdir=): no client connects to it
  }
  if (name.size() + offset >= sizeof where.sun_path) return Answer::Unreachable;
  std::memcpy(where.sun_path + offset, name.data(), name.size());
  const auto length =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + name.size() + (1 - offset));
  return Ask(reinterpret_cast<const sockaddr*>(&where), length, AF_UNIX, deadline);
}

Answer AskTcp(const BusAddress& address, Clock::time_point deadline) {
  const auto host = address.Keys.find("host");
  const auto port = address.Keys.find("port");
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host != address.Keys.end() ? host->second.c_str() : "localhost",
                  port != address.Keys.end() ? port->second.c_str() : "0", &hints, &found) != 0)
    return Answer::Unreachable;
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> list(found, &freeaddrinfo);
  for (const addrinfo* each = found; each != nullptr; each = each->ai_next) {
    const Answer answer = Ask(each->ai_addr, each->ai_addrlen, each->ai_family, deadline);
    if (answer != Answer::Unreachable) return answer;
  }
  return Answer::Unreachable;
}

// What the toolkit would meet at the address list: the first entry that can
// be reached is the one the library keeps.
Answer AskList(const std::string& text) {
  const Clock::time_point deadline = Clock::now() + kBusAnswerWait;
  for (const BusAddress& address : AddressList(text)) {
    Answer answer = Answer::Answers;  // a kind not tried here is the library's to judge
    if (address.Transport == "unix") answer = AskUnix(address, deadline);
    if (address.Transport == "tcp" || address.Transport == "nonce-tcp")
      answer = AskTcp(address, deadline);
    if (address.Transport == "autolaunch") answer = Answer::Silent;  // it would start a bus
    if (answer != Answer::Unreachable) return answer;
  }
  return Answer::Unreachable;
}

constexpr const char* kAccessibilityBusVariable = "AT_SPI_BUS_ADDRESS";

// The buses tried and found answering, which the start goes on watching.
std::vector<std::string>& AnsweringBuses() {
  static std::vector<std::string> addresses;
  return addresses;
}

Answer Tried(const std::string& address) {
  const Answer answer = AskList(address);
  if (answer == Answer::Answers) AnsweringBuses().push_back(address);
  return answer;
}

// Whether the socket is connected to the bus at the address.
bool ConnectedTo(int fd, const BusAddress& address) {
  sockaddr_storage peer{};
  socklen_t length = sizeof peer;
  if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return false;
  if (peer.ss_family == AF_UNIX && address.Transport == "unix") {
    const auto* local = reinterpret_cast<const sockaddr_un*>(&peer);
    const std::size_t size = length > offsetof(sockaddr_un, sun_path)
                                 ? std::min<std::size_t>(length - offsetof(sockaddr_un, sun_path),
                                                         sizeof local->sun_path)
                                 : 0;
    const std::string name(local->sun_path, size);
    if (const auto path = address.Keys.find("path"); path != address.Keys.end())
      return name.substr(0, name.find('\0')) == path->second;
    if (const auto abstract = address.Keys.find("abstract"); abstract != address.Keys.end())
      return !name.empty() && name[0] == '\0' && name.substr(1) == abstract->second;
    return false;
  }
  if ((peer.ss_family == AF_INET || peer.ss_family == AF_INET6) &&
      (address.Transport == "tcp" || address.Transport == "nonce-tcp")) {
    const auto port = address.Keys.find("port");
    if (port == address.Keys.end()) return false;
    const std::uint16_t number = peer.ss_family == AF_INET
                                     ? reinterpret_cast<const sockaddr_in*>(&peer)->sin_port
                                     : reinterpret_cast<const sockaddr_in6*>(&peer)->sin6_port;
    return std::to_string(ntohs(number)) == port->second;
  }
  return false;
}

// Shuts down this process's connections to the bus, without closing them:
// the library, which owns them, wakes from its wait, finds the connection
// gone and fails the connect, as with a bus that is not there.
void LetGoOf(const std::string& text) {
  const std::vector<BusAddress> addresses = AddressList(text);
  struct CloseDir {
    void operator()(DIR* dir) const { closedir(dir); }
  };
  const std::unique_ptr<DIR, CloseDir> list(opendir("/proc/self/fd"));
  if (list == nullptr) return;
  const int own = dirfd(list.get());
  while (const dirent* entry = readdir(list.get())) {
    char* end = nullptr;
    const long fd = std::strtol(entry->d_name, &end, 10);
    if (end == entry->d_name || *end != '\0' || fd == own) continue;
    for (const BusAddress& address : addresses)
      if (ConnectedTo(static_cast<int>(fd), address)) shutdown(static_cast<int>(fd), SHUT_RDWR);
  }
}

// While the toolkit starts, every kBusRecheck: a bus that answered when it
// was tried and does not answer now is let go of (see WatchBusesWhileStarting).
class BusWatch {
 public:
  BusWatch() = default;
  BusWatch(const BusWatch&) = delete;
  BusWatch& operator=(const BusWatch&) = delete;
  ~BusWatch() { Stop(); }

  void Start(std::vector<std::string> addresses) {
    addresses_ = std::move(addresses);
    try {
      thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {  // no thread to be had: the start goes unwatched
    }
  }
  void Stop() {
    {
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

 private:
  static constexpr std::chrono::milliseconds kBusRecheck{300};

  void Run() {
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, kBusRecheck, [this] { return done_; })) {
      const std::vector<std::string> addresses = addresses_;
      lock.unlock();
      for (const std::string& address : addresses)
        if (AskList(address) == Answer::Silent) LetGoOf(address);
      lock.lock();
    }
  }

  std::vector<std::string> addresses_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::thread thread_;
};

BusWatch& StartWatch() {
  static BusWatch watch;
  return watch;
}

// NOLINTNEXTLINE(concurrency-mt-unsafe): before the toolkit, no other thread runs
void SetVariable(const char* name, const char* value) { setenv(name, value, 1); }

void ForgetSessionBusThatDoesNotAnswer() {
  constexpr const char* kVariable = "DBUS_SESSION_BUS_ADDRESS";
  std::string address = EnvironmentVariable(kVariable);
  if (address.empty()) {
    // The library's own place for the user's bus, tried before it starts one.
    const std::string runtime = EnvironmentVariable("XDG_RUNTIME_DIR");
    struct stat status {};
    if (!runtime.empty() && stat((runtime + "/bus").c_str(), &status) == 0 &&
        S_ISSOCK(status.st_mode) && Tried("unix:path=" + runtime + "/bus") == Answer::Answers)
      return;
    SetVariable(kVariable, kNoBus);
    return;
  }
  if (Tried(address) == Answer::Silent) SetVariable(kVariable, kNoBus);
}

void ForgetAccessibilityBusThatDoesNotAnswer() {
  const std::string address = EnvironmentVariable(kAccessibilityBusVariable);
  if (!address.empty() && Tried(address) == Answer::Silent)
    SetVariable(kAccessibilityBusVariable, kNoBus);
}

// A small file's lines, as getline gives them (each without its line break,
// the last one too); none when it cannot be read. Read with the system's own
// calls: a C++ stream's first use builds the locale, a few hundred kB of the
// C++ library's pages at every start, for two short files.
std::vector<std::string> LinesOf(const std::string& path) {
  std::vector<std::string> lines;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return lines;
  std::string text;
  char chunk[4096];
  for (ssize_t got = 0; (got = read(fd, chunk, sizeof chunk)) != 0;) {
    if (got < 0) {
      if (errno == EINTR) continue;
      break;
    }
    text.append(chunk, static_cast<std::size_t>(got));
  }
  close(fd);
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The file where the input-method daemon writes its bus address, as the
// toolkit's input-method plug-in finds it: named by IBUS_ADDRESS_FILE, or by
// the machine and the display under the user's configuration.
std::string InputMethodAddressFile() {
  if (const char* named = std::getenv("IBUS_ADDRESS_FILE"); named != nullptr) return named;
  std::string machine;
  for (const char* path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
    const std::vector<std::string> lines = LinesOf(path);
    machine = lines.empty() ? std::string() : lines.front();
    if (!machine.empty()) break;
  }
  std::string config = EnvironmentVariable("XDG_CONFIG_HOME");
  if (config.empty()) config = EnvironmentVariable("HOME") + "/.config";
  std::string host = "unix";
  std::string display = EnvironmentVariable("WAYLAND_DISPLAY");
  if (display.empty()) {  // an X display, host:number.screen
    display = EnvironmentVariable("DISPLAY");
    const std::size_t colon = display.find(':');
    if (colon != std::string::npos && colon > 0) host = display.substr(0, colon);
    display = display.substr(colon != std::string::npos ? colon + 1 : 0);
    display = display.substr(0, display.find('.'));
  }
  return config + "/ibus/bus/" + machine + "-" + host + "-" + display;
}

// The input-method daemon's bus, which the toolkit connects to at start-up
// as it does to the session bus. Pointed at an empty file, the toolkit finds
// no address and goes without the input method, as without the daemon.
void ForgetInputMethodBusThatDoesNotAnswer() {
  constexpr std::string_view kAddress = "IBUS_ADDRESS=";
  for (const std::string& line : LinesOf(InputMethodAddressFile())) {
    if (!line.starts_with(kAddress)) continue;
    if (Tried(line.substr(kAddress.size())) == Answer::Silent)
      SetVariable("IBUS_ADDRESS_FILE", "/dev/null");
    return;
  }
}

}  // namespace

void ForgetAccessibilityServiceThatDoesNotAnswer() {
  if (!EnvironmentVariable(kAccessibilityBusVariable).empty())
    return;  // the toolkit asks nobody else
  QDBusConnection session = QDBusConnection::sessionBus();
  if (!session.isConnected()) return;
  QDBusMessage ask = QDBusMessage::createMethodCall(
      QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
      QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
  ask.setAutoStartService(false);  // nothing is started for the asking
  const QDBusMessage reply =
      session.call(ask, QDBus::Block, static_cast<int>(kBusAnswerWait.count()));
  std::vector<std::string> addresses{X11AccessibilityBusAddress()};
  if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
    addresses.push_back(reply.arguments().constFirst().toString().toStdString());
  const bool ownerSilent = reply.type() == QDBusMessage::ErrorMessage &&
                           reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply");
  const bool busSilent = std::any_of(addresses.begin(), addresses.end(), [](const std::string& a) {
    return !a.empty() && AskList(a) == Answer::Silent;
  });
  if (ownerSilent || busSilent) SetVariable(kAccessibilityBusVariable, kNoBus);
}

void ForgetBusesThatDoNotAnswer() {
  ForgetSessionBusThatDoesNotAnswer();
  ForgetAccessibilityBusThatDoesNotAnswer();
  ForgetInputMethodBusThatDoesNotAnswer();
}

void WatchBusesWhileStarting() {
  if (!AnsweringBuses().empty()) StartWatch().Start(AnsweringBuses());
}

void StopWatchingBuses() { StartWatch().Stop(); }
