// What the program shares with the desktop: its icon, its translations,
// what screen readers are told, and the desktop's colours.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QIconEngine>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QSvgRenderer>
#include <QTranslator>
#include <memory>

#include "rtl/resstr.h"
#include "vcl/forms.h"
#include "vcl/qt/desktop.h"
#include "vcl/qt/widgets.h"

namespace {

// Where the program keeps its resources, whatever it is called; the
// packaging puts its icon and compiled translations there.
const QString kIconResource = QStringLiteral(":/application/icon.svg");
const QString kTranslationsResource = QStringLiteral(":/application/translations");
const QString kTranslatorName = QStringLiteral("vclTranslator");

// Draws the icon at the size asked for, when asked: the window system takes
// a few small sizes at start-up, and nothing pays for sizes never shown.
class SvgIconEngine : public QIconEngine {
 public:
  explicit SvgIconEngine(const QString& file) : file_(file), renderer_(file) {}
  [[nodiscard]] bool isValid() const { return renderer_.isValid(); }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/,
             QIcon::State /*state*/) override {
    renderer_.render(painter, rect);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
  }
  [[nodiscard]] QIconEngine* clone() const override { return new SvgIconEngine(file_); }
  QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
    return {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
  }

 private:
  QString file_;
  QSvgRenderer renderer_;
};

QIcon ApplicationIcon() {
  if (!QFile::exists(kIconResource)) return {};  // a program built without the resources
  auto engine = std::make_unique<SvgIconEngine>(kIconResource);
  if (!engine->isValid()) return {};
  return QIcon(engine.release());  // the icon owns its engine
}

std::string TranslateResString(const TResourceString& resource) {
  return FromQt(QCoreApplication::translate(resource.Context, resource.Text));
}

// On this platform the toolkit gives a combo box its text as its name; a
// mode box with a name of its own says it, and its text is its value.
class NamedComboBox : public QAccessibleWidget {
 public:
  explicit NamedComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

  [[nodiscard]] QString text(QAccessible::Text kind) const override {
    const auto* combo = static_cast<const QComboBox*>(widget());
    if (kind == QAccessible::Value) return combo->currentText();
    if (kind == QAccessible::Name && combo->accessibleName().isEmpty()) return combo->currentText();
    return QAccessibleWidget::text(kind);
  }
  [[nodiscard]] QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << showMenuAction();
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction())
      static_cast<QComboBox*>(widget())->showPopup();
    else
      QAccessibleWidget::doAction(action);
  }
};

QAccessibleInterface* AccessibleFor(const QString& className, QObject* object) {
  // A message box is announced as an alert, which screen readers read at once.
  if (className == QLatin1String("QDialog") && object->objectName() == QLatin1String("MessageBox"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
  if (className == QLatin1String("QComboBox"))
    if (auto* combo = dynamic_cast<ComboWidget*>(object); combo != nullptr)
      return new NamedComboBox(combo);
  return nullptr;
}

// System colours are resolved when set; a new desktop palette resolves them again.
class SystemColorWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == QCoreApplication::instance() &&
        event->type() == QEvent::ApplicationPaletteChange) {
      for (int f = 0; f < Application->ComponentCount(); ++f)
        if (auto* form = dynamic_cast<TForm*>(Application->Components(f)); form != nullptr) {
          form->SystemColorsChanged();
          for (int i = 0; i < form->ComponentCount(); ++i)
            if (auto* control = dynamic_cast<TControl*>(form->Components(i)); control != nullptr)
              control->SystemColorsChanged();
        }
    }
    return false;
  }
};

}  // namespace

void SetUpDesktop() {
  if (const QIcon icon = ApplicationIcon(); !icon.isNull()) QApplication::setWindowIcon(icon);
  static bool factoryInstalled = false;  // factories stay for the process
  if (!factoryInstalled) QAccessible::installFactory(AccessibleFor);
  factoryInstalled = true;
  qApp->installEventFilter(new SystemColorWatcher(qApp));
  SetResStringTranslator(&TranslateResString);
}

void TApplication::LoadTranslations(const std::string& localeName) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return;
  for (QTranslator* old : app->findChildren<QTranslator*>(kTranslatorName)) {
    QCoreApplication::removeTranslator(old);
    delete old;
  }
  const QLocale locale = localeName.empty() ? QLocale() : QLocale(ToQt(localeName));
  // Every catalogue the program carries, by its name before the language.
  QSet<QString> catalogues;
  for (const QString& file : QDir(kTranslationsResource).entryList({QStringLiteral("*.qm")}))
    catalogues.insert(file.section(QLatin1Char('_'), 0, 0));
  for (const QString& catalogue : catalogues) {
    auto* translator = new QTranslator(app);
    translator->setObjectName(kTranslatorName);
    if (translator->load(locale, catalogue, QStringLiteral("_"), kTranslationsResource))
      QCoreApplication::installTranslator(translator);
    else
      delete translator;  // no catalogue for this language: the program's own texts
  }
}

void TForm::UpdateAccessibleNames() {
  for (int i = 0; i < ComponentCount(); ++i) {
    auto* control = dynamic_cast<TControl*>(Components(i));
    if (control == nullptr) continue;
    const QString name = ToQt(AccessibleName(control));
    QWidget* widget = control->Handle();
    if (name.isEmpty() || name == widget->accessibleName()) continue;
    widget->setAccessibleName(name);  // tells screen readers the name changed
  }
}
