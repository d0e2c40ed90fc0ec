// SPDX-License-Identifier: GPL-3.0-or-later
// The system's answers in a web browser (the toolkit's wasm platform): no
// files to count, no command line, no message buses; the pupil's languages
// are the browser's, and what a screen reader hears goes to the page.
#include <emscripten/val.h>

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTranslator>
#include <QWidget>
#include <climits>
#include <optional>

#include "vcl/qt/atspifront.h"
#include "vcl/qt/buses.h"
#include "vcl/qt/system.h"

void ConnectStandardStreams() {}

// A page has no command line of its own to ask for the help on.
bool IsSystemHelpOption(std::string_view /*arg*/) { return false; }

void KeepWritingToDeadPipes() {}

void RaiseOpenFileLimit() {}

int FreeFileSlots(int enough) { return enough; }

long long OpenFileLimit() { return LLONG_MAX; }

// The heap grows as the program needs, up to what the browser gives a page.
std::optional<long long> RaiseAddressSpaceLimit() { return std::nullopt; }

std::string ExecutablePath() { return {}; }

std::string ToolkitOptionsUsage() { return {}; }

std::string NoDisplayReason(const std::string& /*displayOption*/) {
  return "the page has no canvas to draw the window on";
}

QString DefaultPlatformPlugin() { return QStringLiteral("wasm"); }

// navigator.languages, most wanted first, as the browser's settings list
// them ("de-DE", "en"); a locale name writes the territory after "_".
QStringList SystemUiLanguages() {
  const emscripten::val navigator = emscripten::val::global("navigator");
  emscripten::val languages = navigator["languages"];
  QStringList names;
  if (languages.isUndefined() || languages.isNull()) {
    if (navigator["language"].isString())
      names << QString::fromStdString(navigator["language"].as<std::string>());
  } else {
    const int count = languages["length"].as<int>();
    for (int i = 0; i < count; ++i) names << QString::fromStdString(languages[i].as<std::string>());
  }
  for (QString& name : names) name.replace(u'-', u'_');
  return names;
}

QString SystemFontSubstitute(const QString& /*family*/) { return {}; }

std::optional<QFont> SystemMessageFont() { return std::nullopt; }

// A page has no desktop bus for the toolkit to wait on.
void ForgetBusesThatDoNotAnswer() {}

void ForgetAccessibilityServiceThatDoesNotAnswer() {}

void WatchBusesWhileStarting() {}

void StopWatchingBuses() {}

void FrontAssistiveClients() {}

namespace {

// The page's side (gridwise-page.js): gridwisePage.focus(role, name) for
// what has the keyboard, gridwisePage.say(text) for what a reader says at
// once. Nothing when the page does not listen.
void TellPage(const char* what, const QString& first, const QString& second = {}) {
  emscripten::val page = emscripten::val::global("gridwisePage");
  if (page.isUndefined() || page.isNull()) return;
  page.call<void>(what, first.toStdString(), second.toStdString());
}

QString RoleName(QAccessible::Role role) {
  switch (role) {
    case QAccessible::EditableText:
      return QStringLiteral("textbox");
    case QAccessible::ComboBox:
      return QStringLiteral("combobox");
    case QAccessible::PushButton:
      return QStringLiteral("button");
    default:
      return QStringLiteral("group");
  }
}

// What a reader says of a message box as it appears: its title, then its
// texts (the box's button is said as it takes the focus).
QString AlertText(QAccessibleInterface* box) {
  QStringList parts;
  if (const QString title = box->text(QAccessible::Name); !title.isEmpty()) parts << title;
  for (int i = 0; i < box->childCount(); ++i) {
    QAccessibleInterface* child = box->child(i);
    if (child == nullptr || child->role() != QAccessible::StaticText) continue;
    if (const QString text = child->text(QAccessible::Name); !text.isEmpty()) parts << text;
  }
  return parts.join(QStringLiteral(". "));
}

// The language the window speaks, as the page names one ("de-DE"): its
// catalogue's, English without one. A reader takes its voice from it.
QString SpokenLanguage() {
  for (const QTranslator* catalogue : qApp->findChildren<QTranslator*>())
    if (!catalogue->language().isEmpty()) return QString(catalogue->language()).replace(u'_', u'-');
  return QStringLiteral("en");
}

// The toolkit's wasm platform has no screen-reader bridge, and without one
// it hands no accessibility event on; the page is told instead what a
// desktop reader would be, read from the same accessible interfaces: the
// name of what takes the keyboard, a message box as it appears, and the
// window's title when it first shows and when it changes (a new mode).
class PageReader : public QObject {
 public:
  explicit PageReader(QObject* parent) : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this, [this] { TellFocus(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow()) return false;
    if (event->type() == QEvent::Show ||
        (event->type() == QEvent::WindowTitleChange && widget->isVisible()))
      TellWindow(widget);
    return false;
  }

 private:
  void TellWindow(QWidget* window) {
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(window);
    if (shown == nullptr) return;
    if (shown->role() == QAccessible::AlertMessage) {
      TellPage("say", AlertText(shown));
    } else if (shown->role() == QAccessible::Window) {
      const QString title = shown->text(QAccessible::Name);
      if (title == title_) return;
      title_ = title;
      TellPage("language", SpokenLanguage());
      TellPage("title", title);
      TellFocus();  // the boxes may stand for other facts now
    }
  }

  // Each focus move once, and the focused control again when its name changes.
  void TellFocus() {
    QWidget* focused = QApplication::focusWidget();
    QAccessibleInterface* control =
        focused != nullptr ? QAccessible::queryAccessibleInterface(focused) : nullptr;
    if (control == nullptr) return;
    const QString name = control->text(QAccessible::Name);
    if (focused == focused_ && name == name_) return;
    focused_ = focused;
    name_ = name;
    TellPage("focus", RoleName(control->role()), name);
  }

  QString title_;
  QPointer<QWidget> focused_;
  QString name_;
};

}  // namespace

void ConnectToSystem() {
  qApp->installEventFilter(new PageReader(qApp));
  // The toolkit's loader tells the page of a program that failed; one that
  // ended as it should (its window closed) the page hears of from here.
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { TellPage("ended", {}); });
}
