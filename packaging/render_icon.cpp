// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's SVG icon at the given sizes into one file of raw
// pixels, so the program itself carries no SVG support and draws nothing
// at start-up. The file holds, for each size in turn, the size as a 32-bit
// little-endian number and then size x size premultiplied ARGB pixels,
// each 32-bit little-endian, row after row. With --png, each size is also
// saved as a PNG, at PATTERN with every %1 replaced by the size: the icon
// theme's copies for launchers that cannot read SVG.
//
//   render_icon ICON.svg OUTPUT [--png PATTERN] SIZE...
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>

namespace {

void AppendLittleEndian(QByteArray& out, quint32 value) {
  const quint32 stored = qToLittleEndian(value);
  out.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

}  // namespace

int main(int argc, char** argv) {
  int first_size = 3;
  QString png_pattern;
  if (argc > 4 && QByteArray(argv[3]) == "--png") {
    png_pattern = QString::fromLocal8Bit(argv[4]);
    first_size = 5;
  }
  if (argc <= first_size) {
    std::fprintf(stderr, "usage: render_icon ICON.svg OUTPUT [--png PATTERN] SIZE...\n");
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "render_icon: %s is no valid SVG\n", argv[1]);
    return 1;
  }
  QByteArray pixels;
  for (int i = first_size; i < argc; ++i) {
    bool number = false;
    const int size = QByteArray(argv[i]).toInt(&number);
    if (!number || size < 1 || size > 1024) {
      std::fprintf(stderr, "render_icon: size %s out of range\n", argv[i]);
      return 2;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (!png_pattern.isEmpty()) {
      const QString png = png_pattern.arg(size);
      if (!QDir().mkpath(QFileInfo(png).path()) || !image.save(png, "PNG")) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(png));
        return 1;
      }
    }
    AppendLittleEndian(pixels, static_cast<quint32>(size));
    for (int y = 0; y < size; ++y) {
      const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
      for (int x = 0; x < size; ++x) AppendLittleEndian(pixels, row[x]);
    }
  }
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly) || out.write(pixels) != pixels.size() || !out.flush()) {
    std::fprintf(stderr, "render_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
