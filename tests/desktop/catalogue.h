// SPDX-License-Identifier: GPL-3.0-or-later
// A translation catalogue as its translators left it (translations/*.ts, and
// the gettext catalogues po/*.po and po/metainfo/*.po), read independently of
// the program: the oracle of the translation tests.
#pragma once

#include <QFile>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTextStream>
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

// A gettext catalogue: each msgid's msgstr, the header left out. Only what
// msgmerge writes is read: one-line and continued strings, \" \\ \n \t.
class PoCatalogue {
 public:
  // "po/tr.po", "po/metainfo/tr.po": a path under the source tree.
  explicit PoCatalogue(const QString& path) : path_(path) {
    QFile file(QStringLiteral(GRIDWISE_TRANSLATIONS_DIR "/../%1").arg(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
      throw std::runtime_error("cannot read " + file.fileName().toStdString());
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QString id;
    QString str;
    QString* reading = nullptr;
    const auto keep = [&] {
      if (!id.isEmpty()) entries_.insert(id, str);
      id.clear();
      str.clear();
      reading = nullptr;
    };
    while (!in.atEnd()) {
      const QString line = in.readLine().trimmed();
      if (line.startsWith(QLatin1String("msgid "))) {
        keep();
        reading = &id;
      } else if (line.startsWith(QLatin1String("msgstr "))) {
        reading = &str;
      } else if (!line.startsWith(u'"')) {
        continue;
      }
      if (reading == nullptr) continue;
      const qsizetype open = line.indexOf(u'"');
      if (open < 0 || !line.endsWith(u'"') || line.size() - open < 2)
        throw std::runtime_error(path.toStdString() + ": cannot read " + line.toStdString());
      *reading += Unescaped(line.mid(open + 1, line.size() - open - 2));
    }
    keep();
  }

  // The translation of a msgid; a text no catalogue holds when there is none.
  [[nodiscard]] QString operator()(const QString& id) const {
    const auto found = entries_.find(id);
    if (found == entries_.end() || found->isEmpty())
      return QStringLiteral("<no translation of \"%1\" in %2>").arg(id, path_);
    return *found;
  }
  [[nodiscard]] const QMap<QString, QString>& entries() const { return entries_; }

 private:
  static QString Unescaped(const QString& quoted) {
    QString text;
    for (qsizetype i = 0; i < quoted.size(); ++i) {
      if (quoted[i] != u'\\' || i + 1 == quoted.size()) {
        text += quoted[i];
        continue;
      }
      const QChar next = quoted[++i];
      text += next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : next;
    }
    return text;
  }

  QString path_;
  QMap<QString, QString> entries_;
};
