// SPDX-License-Identifier: GPL-3.0-or-later
// The requests of assistive clients (a screen reader's commands, switch
// access) as they reach the controls over the accessibility bus (AT-SPI).
//
// The toolkit's bridge answers a focus request, a text write and an action
// with "done" whatever the control made of it, and only once the control is
// through with it: a request refused because a message box is open was told
// "done", and one whose focus move opened a message box (the exit check of a
// wrong answer, or the praise of a right one) got its answer only when the
// box was closed, long after the client had given up. A front stands before
// the bridge's object and takes these requests for the controls first: one
// refused now is answered "not done" and nothing runs; one that needs a
// focus move first is answered "done" (it goes the way a click goes) and
// runs right after, so a box it opens comes after the answer; the rest, and
// everything else, go to the bridge as before.
//
// The bridge (Qt 6.4) has no Selection interface, so a screen reader had no
// direct way to choose a mode: the front gives the mode box one, its items
// the children chosen from, and choosing one is the pupil's pick from the
// list, after the focus move into the box.
#include "vcl/qt/atspifront.h"

#include <QAccessible>
#include <QClipboard>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "vcl/qt/combobox.h"
#include "vcl/qt/focus.h"

namespace {

// Where the bridge serves every object: a path below it names the object's
// accessible by its id.
const QString kObjectPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString kConnection = QStringLiteral("a11y");  // the bridge's connection to the bus

const QString kSelection = QStringLiteral("org.a11y.atspi.Selection");

// The interfaces the bridge says an accessible has, as it works them out.
QStringList InterfacesOf(QAccessibleInterface* target) {
  QStringList names{QStringLiteral("org.a11y.atspi.Accessible"),
                    QStringLiteral("org.a11y.atspi.Component")};
  if (target->actionInterface() != nullptr || target->valueInterface() != nullptr)
    names << QStringLiteral("org.a11y.atspi.Action");
  if (target->textInterface() != nullptr) names << QStringLiteral("org.a11y.atspi.Text");
  if (target->editableTextInterface() != nullptr)
    names << QStringLiteral("org.a11y.atspi.EditableText");
  if (target->valueInterface() != nullptr) names << QStringLiteral("org.a11y.atspi.Value");
  return names;
}

// A reference to an accessible on the bus, as AT-SPI passes one: the
// connection's name and the accessible's path.
QVariant ReferenceTo(const QDBusConnection& connection, QAccessibleInterface* target) {
  QDBusArgument reference;
  reference.beginStructure();
  reference << connection.baseService()
            << QDBusObjectPath(target != nullptr
                                   ? kObjectPath + u'/' +
                                         QString::number(QAccessible::uniqueId(target))
                                   : QStringLiteral("/org/a11y/atspi/null"));
  reference.endStructure();
  return QVariant::fromValue(reference);
}

// The mode box as a selection of its items, one chosen at a time: what a
// client reads of it is answered here; choosing one is a request.
bool AnsweredSelection(const QDBusMessage& message, const QDBusConnection& connection,
                       QAccessibleInterface* target, ComboWidget* combo) {
  const QString interface = message.interface();
  const QString member = message.member();
  const QList<QVariant> arguments = message.arguments();
  const int chosen = combo->currentIndex();
  const auto reply = [&](const QVariant& value) {
    connection.send(message.createReply(value));
    return true;
  };
  if (interface == QLatin1String("org.a11y.atspi.Accessible") &&
      member == QLatin1String("GetInterfaces"))
    return reply(InterfacesOf(target) << kSelection);
  if (interface == QLatin1String("org.freedesktop.DBus.Properties") &&
      member == QLatin1String("Get") && arguments.size() == 2 &&
      arguments.at(0).toString() == kSelection)
    return arguments.at(1).toString() == QLatin1String("NSelectedChildren") &&
           reply(QVariant::fromValue(QDBusVariant(chosen >= 0 ? 1 : 0)));
  if (interface != kSelection) return false;
  if (member == QLatin1String("GetSelectedChild") && arguments.size() == 1) {
    QAccessibleInterface* item = nullptr;
    if (arguments.at(0).toInt() == 0 && chosen >= 0)
      if (QAccessibleInterface* list = QAccessible::queryAccessibleInterface(combo->view());
          list != nullptr)
        item = list->child(chosen);
    return reply(ReferenceTo(connection, item));
  }
  if (member == QLatin1String("IsChildSelected") && arguments.size() == 1)
    return reply(chosen >= 0 && arguments.at(0).toInt() == chosen);
  // One mode is always chosen: none is taken away, nor are all chosen.
  if (member == QLatin1String("DeselectSelectedChild") ||
      member == QLatin1String("DeselectChild") || member == QLatin1String("SelectAll") ||
      member == QLatin1String("ClearSelection"))
    return reply(false);
  return false;
}

// A request the front takes: what it asks of the accessible, run now or later.
std::optional<std::function<void(QAccessibleInterface*)>> RequestIn(const QDBusMessage& message) {
  const QString interface = message.interface();
  const QString member = message.member();
  const QList<QVariant> arguments = message.arguments();
  if (interface == QLatin1String("org.a11y.atspi.Component") &&
      member == QLatin1String("GrabFocus"))
    return [](QAccessibleInterface* target) {
      if (QAccessibleActionInterface* actions = target->actionInterface(); actions != nullptr)
        actions->doAction(QAccessibleActionInterface::setFocusAction());
    };
  if (interface == QLatin1String("org.a11y.atspi.EditableText")) {
    if (member == QLatin1String("SetTextContents") && arguments.size() == 1) {
      const QString text = arguments.at(0).toString();
      return [text](QAccessibleInterface* target) {
        if (target->editableTextInterface() != nullptr && target->textInterface() != nullptr)
          target->editableTextInterface()->replaceText(0, target->textInterface()->characterCount(),
                                                       text);
      };
    }
    if (member == QLatin1String("InsertText") && arguments.size() == 3) {
      const int position = arguments.at(0).toInt();
      const QString text = arguments.at(1).toString().left(arguments.at(2).toInt());
      return [position, text](QAccessibleInterface* target) {
        if (target->editableTextInterface() != nullptr)
          target->editableTextInterface()->insertText(position, text);
      };
    }
    if (member == QLatin1String("DeleteText") && arguments.size() == 2) {
      const int start = arguments.at(0).toInt();
      const int end = arguments.at(1).toInt();
      return [start, end](QAccessibleInterface* target) {
        if (target->editableTextInterface() != nullptr)
          target->editableTextInterface()->deleteText(start, end);
      };
    }
    // Through the clipboard, as the bridge does it: the text is read (or
    // taken) when the request runs.
    if (member == QLatin1String("PasteText") && arguments.size() == 1) {
      const int position = arguments.at(0).toInt();
      return [position](QAccessibleInterface* target) {
        if (target->editableTextInterface() != nullptr)
          target->editableTextInterface()->insertText(position,
                                                      QGuiApplication::clipboard()->text());
      };
    }
    if (member == QLatin1String("CutText") && arguments.size() == 2) {
      const int start = arguments.at(0).toInt();
      const int end = arguments.at(1).toInt();
      return [start, end](QAccessibleInterface* target) {
        if (target->editableTextInterface() == nullptr || target->textInterface() == nullptr)
          return;
        QGuiApplication::clipboard()->setText(target->textInterface()->text(start, end));
        target->editableTextInterface()->deleteText(start, end);
      };
    }
  }
  if (interface == kSelection && member == QLatin1String("SelectChild") && arguments.size() == 1) {
    const int index = arguments.at(0).toInt();
    return [index](QAccessibleInterface* target) {
      // As the pupil's pick from the list: only once the focus is in the box.
      auto* combo = dynamic_cast<ComboWidget*>(target->object());
      if (combo != nullptr && index >= 0 && index < combo->count() &&
          FocusForAssistiveClient(combo))
        combo->chooseItem(index);
    };
  }
  if (interface == QLatin1String("org.a11y.atspi.Action") && member == QLatin1String("DoAction") &&
      arguments.size() == 1) {
    const int index = arguments.at(0).toInt();
    return [index](QAccessibleInterface* target) {
      QAccessibleActionInterface* actions = target->actionInterface();
      if (actions == nullptr) return;
      const QStringList names = actions->actionNames();
      if (index >= 0 && index < names.size()) actions->doAction(names.at(index));
    };
  }
  return std::nullopt;
}

class AssistiveFront : public QDBusVirtualObject {
 public:
  explicit AssistiveFront(QDBusVirtualObject* bridge)
      : QDBusVirtualObject(bridge), bridge_(bridge) {}

  [[nodiscard]] QString introspect(const QString& path) const override {
    return bridge_ != nullptr ? bridge_->introspect(path) : QString();
  }

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    if (message.type() == QDBusMessage::MethodCallMessage && Took(message, connection)) return true;
    return bridge_ != nullptr && bridge_->handleMessage(message, connection);
  }

 private:
  static bool Took(const QDBusMessage& message, const QDBusConnection& connection) {
    const QString path = message.path();
    if (!path.startsWith(kObjectPath + u'/')) return false;
    bool isNumber = false;
    const QAccessible::Id id = path.mid(kObjectPath.size() + 1).toUInt(&isNumber);
    QAccessibleInterface* target = isNumber ? QAccessible::accessibleInterface(id) : nullptr;
    auto* widget = target != nullptr ? qobject_cast<QWidget*>(target->object()) : nullptr;
    if (widget == nullptr) return false;
    auto* combo = dynamic_cast<ComboWidget*>(widget);
    if (combo != nullptr && AnsweredSelection(message, connection, target, combo)) return true;
    std::optional<std::function<void(QAccessibleInterface*)>> request = RequestIn(message);
    if (!request) return false;
    if (message.interface() == kSelection) {
      const int index = message.arguments().at(0).toInt();
      if (combo == nullptr || index < 0 || index >= combo->count()) {
        connection.send(message.createReply(false));
        return true;
      }
    }
    switch (AssistiveRequestFor(widget)) {
      case TAssistiveRequest::Refused:
        connection.send(message.createReply(false));
        return true;
      case TAssistiveRequest::AtOnce:
        if (message.interface() == kSelection) {
          (*request)(target);
          connection.send(message.createReply(true));
          return true;
        }
        return false;  // the bridge runs it and answers what it did
      case TAssistiveRequest::AfterFocusMove:
        break;
    }
    connection.send(message.createReply(true));
    QTimer::singleShot(0, widget, [id, run = std::move(*request)] {
      if (QAccessibleInterface* now = QAccessible::accessibleInterface(id); now != nullptr)
        run(now);
    });
    return true;
  }

  QPointer<QDBusVirtualObject> bridge_;
};

// Puts the front before the bridge's object, once the bridge has one.
void StandBeforeBridge() {
  QDBusConnection bus(kConnection);
  if (!bus.isConnected()) return;
  auto* bridge = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(kObjectPath));
  if (bridge == nullptr || dynamic_cast<AssistiveFront*>(bridge) != nullptr) return;
  bus.unregisterObject(kObjectPath);
  auto* front = new AssistiveFront(bridge);
  if (!bus.registerVirtualObject(kObjectPath, front, QDBusConnection::SubPath)) {
    delete front;
    bus.registerVirtualObject(kObjectPath, bridge, QDBusConnection::SubPath);
  }
}

// The bridge makes its object as screen readers turn on, right after it
// tells the toolkit so.
class BridgeWatch : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (active) QTimer::singleShot(0, qApp, [] { StandBeforeBridge(); });
  }
};

}  // namespace

void FrontAssistiveClients() {
  static BridgeWatch watch;
  static bool installed = false;
  if (!installed) {
    QAccessible::installActivationObserver(&watch);
    installed = true;
  }
  QTimer::singleShot(0, qApp, [] { StandBeforeBridge(); });
}
