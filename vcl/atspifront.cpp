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
#include "vcl/qt/atspifront.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "vcl/qt/focus.h"

namespace {

// Where the bridge serves every object: a path below it names the object's
// accessible by its id.
const QString kObjectPath = QStringLiteral("/org/a11y/atspi/accessible");
const QString kConnection = QStringLiteral("a11y");  // the bridge's connection to the bus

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
    std::optional<std::function<void(QAccessibleInterface*)>> request = RequestIn(message);
    if (!request) return false;
    switch (AssistiveRequestFor(widget)) {
      case TAssistiveRequest::Refused:
        connection.send(message.createReply(false));
        return true;
      case TAssistiveRequest::AtOnce:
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
