// SPDX-License-Identifier: GPL-3.0-or-later
// What the program shares with the desktop: its icon, its translations,
// what screen readers are told, and the desktop's colours.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QIcon>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QTranslator>
#include <QtEndian>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "rtl/resstr.h"
#include "vcl/qt/desktop.h"
#include "vcl/qt/strings.h"
#include "vcl/qt/system.h"

namespace {

// Where the program keeps its resources, whatever it is called; the
// packaging puts its icon and compiled translations there.
const QString kIconResource = QStringLiteral(":/application/icon.argb");
const QString kTranslationsResource = QStringLiteral(":/application/translations");
const QString kTranslatorName = QStringLiteral("vclTranslator");
constexpr quint32 kLargestIconSize = 1024;
constexpr int kLargestWindowIconSize = 64;
const QString kCatalogue = QStringLiteral("gridwise");

// The icon as drawn at build time: for each size, smallest first, the size
// and then its premultiplied ARGB pixels, all 32-bit little-endian. The
// resource is mapped, not copied, and a size's pixels are read only when it
// is drawn: the sizes are found by walking no further than the one asked for.
class PrerenderedIconEngine : public QIconEngine {
 public:
  explicit PrerenderedIconEngine(const QByteArray& pixels) : pixels_(pixels) {}
  [[nodiscard]] bool isValid() { return imageAt(0) != nullptr; }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }
  // The size drawn for it, else the next larger one (or the largest) scaled.
  QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    if (size.isEmpty()) return {};
    const int wanted = std::max(size.width(), size.height());
    const Image* chosen = nullptr;
    for (std::size_t i = 0; const Image* image = imageAt(i); ++i) {
      chosen = image;
      if (image->size >= wanted) break;
    }
    if (chosen == nullptr) return {};
    QPixmap pixmap = QPixmap::fromImage(Decode(*chosen));
    if (pixmap.size() == size) return pixmap;
    return pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  [[nodiscard]] QIconEngine* clone() const override { return new PrerenderedIconEngine(pixels_); }
  // What the window system is handed: the sizes desktops show in title
  // bars, task bars and switchers.
  QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    QList<QSize> sizes;
    for (std::size_t i = 0; const Image* image = imageAt(i); ++i) {
      if (image->size > kLargestWindowIconSize) break;
      sizes.append({image->size, image->size});
    }
    return sizes;
  }

 private:
  struct Image {
    int size;
    qsizetype offset;
  };
  // The index-th image, its header read now if it was not yet; null past the
  // last (or at a damaged one).
  const Image* imageAt(std::size_t index) {
    while (images_.size() <= index && !scanned_) {
      const qsizetype at =
          images_.empty()
              ? 0
              : images_.back().offset + qsizetype{4} * images_.back().size * images_.back().size;
      scanned_ = pixels_.size() - at < 4;
      if (scanned_) break;
      const auto size = qFromLittleEndian<quint32>(pixels_.constData() + at);
      const qsizetype bytes = qsizetype{4} * size * size;
      scanned_ = size == 0 || size > kLargestIconSize || pixels_.size() - at - 4 < bytes;
      if (!scanned_) images_.push_back({static_cast<int>(size), at + 4});
    }
    return index < images_.size() ? &images_[index] : nullptr;
  }
  [[nodiscard]] QImage Decode(const Image& image) const {
    QImage decoded(image.size, image.size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.size; ++y)
      qFromLittleEndian<quint32>(pixels_.constData() + image.offset + qsizetype{4} * image.size * y,
                                 image.size, decoded.scanLine(y));
    return decoded;
  }

  QByteArray pixels_;  // the resource's bytes, not a copy
  std::vector<Image> images_;
  bool scanned_ = false;  // every header read
};

QIcon ApplicationIcon() {
  const QResource resource(kIconResource);
  if (!resource.isValid()) return {};  // a program built without the resources
  auto engine = std::make_unique<PrerenderedIconEngine>(resource.uncompressedData());
  if (!engine->isValid()) return {};
  return QIcon(engine.release());  // the icon owns its engine
}

// Where a language is written as another carried one is, the catalogue that
// serves it, right after its own: Hong Kong and Macau read Traditional
// Chinese as Taiwan writes it, Singapore and plain "zh" Simplified, and "no"
// (Norwegian, as older systems name it) is Bokmål.
struct SharedCatalogue {
  const char16_t* language;
  const char16_t* servedBy;
};
constexpr SharedCatalogue kSharedCatalogues[] = {
    {u"zh_HK", u"zh_TW"}, {u"zh_MO", u"zh_TW"}, {u"zh_SG", u"zh_CN"},
    {u"zh", u"zh_CN"},    {u"no_NO", u"nb_NO"}, {u"no", u"nb"},
};

// The languages a locale name such as "pt_PT.UTF-8" asks for, most
// specific first: "pt_PT", then "pt". None for C and POSIX.
QStringList LanguagesOfLocale(QString locale) {
  for (const char16_t end : {u'.', u'@'})
    if (const qsizetype at = locale.indexOf(QChar(end)); at >= 0) locale.truncate(at);
  if (locale.isEmpty() || locale == u"C" || locale == u"POSIX") return {};
  QStringList languages{locale};
  if (const qsizetype territory = locale.indexOf(u'_'); territory > 0)
    languages << locale.left(territory);
  QStringList served;
  for (const QString& language : languages) {
    served << language;
    for (const SharedCatalogue& shared : kSharedCatalogues)
      if (language == shared.language) served << QString::fromUtf16(shared.servedBy);
  }
  return served;
}

// The languages the user asks for: those of the system's own settings where
// it has them (Windows); else, in gettext's order, the locale named by
// LC_ALL, LC_MESSAGES or LANG (the first one set), or in its place the
// colon-separated list in LANGUAGE, except when that locale is C or POSIX,
// where gettext ignores LANGUAGE. The locale goes by its name, whether or
// not the system has it installed.
QStringList UsersLanguages() {
  if (const QStringList system = SystemUiLanguages(); !system.isEmpty()) {
    QStringList languages;
    for (const QString& name : system) languages << LanguagesOfLocale(name);
    return languages;
  }
  QString locale;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = qEnvironmentVariable(variable);
    if (!locale.isEmpty()) break;
  }
  if (locale.isEmpty() || locale == u"C" || locale == u"POSIX") return {};
  const QStringList list = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
  if (list.isEmpty()) return LanguagesOfLocale(locale);
  QStringList languages;
  for (const QString& entry : list) languages << LanguagesOfLocale(entry);
  return languages;
}

// The first catalogue in a folder for the first of the languages that has
// one, trying each of the catalogue names in turn ("qtbase_pt_PT",
// "qt_pt_PT", ...); "" when none is there.
QString FirstCatalogue(const QStringList& languages, const QString& folder,
                       const QStringList& names) {
  for (const QString& language : languages)
    for (const QString& name : names) {
      QString file = QStringLiteral("%1/%2_%3.qm").arg(folder, name, language);
      if (QFile::exists(file)) return file;
    }
  return {};
}

std::string TranslateResString(const TResourceString& resource) {
  return FromQt(QCoreApplication::translate(resource.Context, resource.Text));
}

Qt::LayoutDirection SpokenDirection = Qt::LeftToRight;  // of the catalogue installed

QAccessible::InterfaceFactory ControlsFactory = nullptr;  // the controls' own, told by SetUpDesktop

QAccessibleInterface* AccessibleFor(const QString& className, QObject* object) {
  // A message box is announced as an alert, which screen readers read at once.
  if (className == QLatin1String("QDialog") && object->objectName() == QLatin1String("MessageBox"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
  return ControlsFactory != nullptr ? ControlsFactory(className, object) : nullptr;
}

}  // namespace

void SetUpDesktop(QAccessible::InterfaceFactory controls) {
  if (const QIcon icon = ApplicationIcon(); !icon.isNull()) QApplication::setWindowIcon(icon);
  ControlsFactory = controls;
  static bool factoryInstalled = false;  // factories stay for the process
  if (!factoryInstalled) QAccessible::installFactory(AccessibleFor);
  factoryInstalled = true;
  SetResStringTranslator(&TranslateResString);
}

void InstallTranslators(QCoreApplication* app, const std::string& localeName) {
  for (QTranslator* old : app->findChildren<QTranslator*>(kTranslatorName)) {
    QCoreApplication::removeTranslator(old);
    delete old;
  }
  SpokenDirection = Qt::LeftToRight;
  const QStringList wanted =
      localeName.empty() ? UsersLanguages() : LanguagesOfLocale(ToQt(localeName));
  const QString own = FirstCatalogue(wanted, kTranslationsResource, {kCatalogue});
  if (own.isEmpty()) return;  // no language we carry: our texts, and Qt's, in English
  auto translator = std::make_unique<QTranslator>(app);
  translator->setObjectName(kTranslatorName);
  if (!translator->load(own)) return;
  // Qt's own texts (an edit box's menu) in the language the window speaks,
  // when the desktop has Qt's catalogues installed. Qt keeps most of them in
  // qtbase_*, a few languages (European Portuguese) only in the older qt_*.
  const QString spoken = translator->language();
  SpokenDirection = QLocale(spoken).textDirection();
  QCoreApplication::installTranslator(translator.release());
  const QString toolkit =
      FirstCatalogue(LanguagesOfLocale(spoken), QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                     {QStringLiteral("qtbase"), QStringLiteral("qt")});
  if (toolkit.isEmpty()) return;
  auto toolkitTranslator = std::make_unique<QTranslator>(app);
  toolkitTranslator->setObjectName(kTranslatorName);
  if (toolkitTranslator->load(toolkit))
    QCoreApplication::installTranslator(toolkitTranslator.release());
}

Qt::LayoutDirection LanguageDirection() { return SpokenDirection; }
