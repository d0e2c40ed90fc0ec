// SPDX-License-Identifier: GPL-3.0-or-later
// window_caption_helper WIDTH: a plain window WIDTH pixels wide whose caption
// is each line read from standard input in turn, so that a window manager
// draws a caption with room to spare; it ends when its input does.
#include <unistd.h>
#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int width = argc > 1 ? std::stoi(argv[1]) : 1200;
  QWidget window;
  window.setFixedSize(width, 40);
  window.setWindowTitle(QStringLiteral("-"));
  window.show();
  std::string pending;
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char chunk[4096];
    const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
    if (got <= 0) {
      QApplication::quit();
      return;
    }
    pending.append(chunk, static_cast<std::size_t>(got));
    for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
      window.setWindowTitle(QString::fromUtf8(pending.data(), static_cast<qsizetype>(end)));
      pending.erase(0, end + 1);
    }
  });
  return QApplication::exec();
}
