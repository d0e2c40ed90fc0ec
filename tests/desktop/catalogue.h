// SPDX-License-Identifier: GPL-3.0-or-later
// A translation catalogue as its translators left it (translations/*.ts),
// read independently of the program: the oracle of the translation tests.
#pragma once

#include <QFile>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <stdexcept>
#include <string>

struct CatalogueEntry {
  QString translation;
  bool finished = false;  // neither marked unfinished nor empty
};

class Catalogue {
 public:
  // The catalogue of a language ("de", "pt"), from the source tree.
  explicit Catalogue(const QString& language) {
    QFile file(QStringLiteral(GRIDWISE_TRANSLATIONS_DIR "/gridwise_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
      throw std::runtime_error("cannot read " + file.fileName().toStdString());
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (xml.name() == QLatin1String("TS")) {
        language_ = xml.attributes().value(QLatin1String("language")).toString();
      } else if (xml.name() == QLatin1String("name")) {
        context = xml.readElementText();
      } else if (xml.name() == QLatin1String("source")) {
        source = xml.readElementText();
      } else if (xml.name() == QLatin1String("translation")) {
        const QString type = xml.attributes().value(QLatin1String("type")).toString();
        CatalogueEntry entry;
        entry.translation = xml.readElementText();
        entry.finished = type.isEmpty() && !entry.translation.isEmpty();
        entries_.insert({context, source}, entry);
      }
    }
    if (xml.hasError())
      throw std::runtime_error(file.fileName().toStdString() + ": " +
                               xml.errorString().toStdString());
  }

  [[nodiscard]] const QMap<QPair<QString, QString>, CatalogueEntry>& entries() const {
    return entries_;
  }
  [[nodiscard]] QString language() const { return language_; }

  // The translation of a source text; fails the caller's check (by a text no
  // window shows) when the catalogue has none.
  [[nodiscard]] QString operator()(const char* context, const QString& source) const {
    const auto found = entries_.find({QString::fromUtf8(context), source});
    if (found == entries_.end() || !found->finished)
      return QStringLiteral("<no finished translation of \"%1\" in %2>").arg(source, context);
    return found->translation;
  }

 private:
  QString language_;
  QMap<QPair<QString, QString>, CatalogueEntry> entries_;
};
