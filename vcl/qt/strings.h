// SPDX-License-Identifier: GPL-3.0-or-later
// Texts between the layer's UTF-8 strings and the toolkit's.
#pragma once

#include <QString>
#include <string>

inline QString ToQt(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string FromQt(const QString& text) { return text.toStdString(); }
