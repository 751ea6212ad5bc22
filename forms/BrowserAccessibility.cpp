// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvant developers
// The page's mirror of the windows' accessible objects: hidden ARIA elements for each visible
// window and control, the focused one as the canvas's active descendant, and a live region
// that says what a turn of the event loop changed, in the order a sighted player reads it.
#include "forms/BrowserAccessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <emscripten.h>

#include <algorithm>
#include <map>
#include <vector>

// Writes the mirror into the page from `json`: the windows as a tree, the focused object's id,
// and the lines to say. The elements are kept by id and changed in place, so that the focused
// one stays the same element and a screen reader speaks it only when the focus moves.
EM_JS(void, quorvant_mirror, (const char* json), {
  const data = JSON.parse(UTF8ToString(json));
  let mirror = Module.quorvantMirror;
  if (!mirror) {
    const screen = (Module.qtContainerElements && Module.qtContainerElements[0]) || document.querySelector("canvas");
    const root = document.createElement("div");
    root.id = "quorvant-toegankelijkheid";
    /* In the accessibility tree, but never drawn and never in the way of a click. */
    root.style.cssText = "position:absolute;left:0;top:0;width:1px;height:1px;overflow:hidden;" +
      "clip-path:inset(50%);white-space:nowrap;pointer-events:none";
    const log = document.createElement("div");
    log.setAttribute("role", "log");
    log.setAttribute("aria-live", "polite");
    const windows = document.createElement("div");
    root.append(log, windows);
    if (screen) {
      screen.after(root);
      /* The canvas keeps the keyboard: a screen reader passes it the keys (an application)
         and follows the focus through its active descendant. */
      screen.setAttribute("role", "application");
      screen.setAttribute("aria-label", document.title);
    } else {
      document.body.append(root);
    }
    mirror = Module.quorvantMirror = { screen, log, windows, elements: new Map() };
  }
  const set = (element, name, value) => {
    if (value === undefined || value === null || value === "") {
      element.removeAttribute(name);
    } else if (element.getAttribute(name) !== value) {
      element.setAttribute(name, value);
    }
  };
  const seen = new Set();
  const render = (parent, nodes) => {
    nodes.forEach((node, i) => {
      let element = mirror.elements.get(node.id);
      if (!element) {
        element = document.createElement("div");
        element.id = "quorvant-" + node.id;
        mirror.elements.set(node.id, element);
      }
      seen.add(node.id);
      set(element, "role", node.role);
      set(element, "aria-label", node.label);
      set(element, "aria-description", node.description);
      set(element, "aria-describedby", (node.describedBy || []).map((id) => "quorvant-" + id).join(" "));
      set(element, "aria-readonly", node.readOnly ? "true" : null);
      set(element, "aria-multiline", node.multiLine ? "true" : null);
      set(element, "aria-disabled", node.disabled ? "true" : null);
      if (parent.children[i] !== element) parent.insertBefore(element, parent.children[i] || null);
      if (node.children) {
        render(element, node.children);
      } else if (element.textContent !== node.text) {
        element.textContent = node.text;
      }
    });
    while (parent.children.length > nodes.length) parent.lastElementChild.remove();
  };
  render(mirror.windows, data.windows);
  for (const [id, element] of mirror.elements) {
    if (!seen.has(id)) {
      element.remove();
      mirror.elements.delete(id);
    }
  }
  if (mirror.screen) set(mirror.screen, "aria-activedescendant", data.focus ? "quorvant-" + data.focus : null);
  for (const words of data.say) {
    const line = document.createElement("p");
    line.textContent = words;
    mirror.log.append(line);
  }
  /* A screen reader reads each added line once; the older ones are only history. */
  while (mirror.log.children.length > 20) mirror.log.firstElementChild.remove();
});

namespace forms::browser {

namespace {

QString Joined(const std::vector<Placed>& objects, const QString& separator) {
    QStringList texts;
    for (const Placed& object : objects) {
        texts << object.text;
    }
    return texts.join(separator);
}

// What a screen reader says of an object: its name, its value and its description, as Qt
// gives them to AT-SPI, without the blank ones.
QString Said(const QString& name, const QString& value, const QString& description) {
    QStringList parts;
    for (const QString& part : {name, value, description}) {
        if (!part.trimmed().isEmpty()) {
            parts << part.trimmed();
        }
    }
    return parts.join(QStringLiteral(", "));
}

// The ARIA role for a role of Qt's; text and edit boxes are written apart (Node).
QString AriaRole(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Window: return QStringLiteral("region");
    case QAccessible::Dialog: return QStringLiteral("dialog");
    case QAccessible::AlertMessage: return QStringLiteral("alertdialog");
    case QAccessible::Button: return QStringLiteral("button");
    case QAccessible::CheckBox: return QStringLiteral("checkbox");
    case QAccessible::RadioButton: return QStringLiteral("radio");
    case QAccessible::Graphic: return QStringLiteral("img");
    default: return QStringLiteral("group");
    }
}

class Mirror {
public:
    // Any announcement of Qt's: the page is written once the turn that made it has ended.
    void Heard() {
        if (!pending_ && !writing_) {
            pending_ = true;
            emscripten_async_call([](void* self) { static_cast<Mirror*>(self)->Write(); }, this, 0);
        }
    }

private:
    // What one window's walk collects besides the tree.
    struct Walk {
        std::map<QAccessible::Id, QString>& now;  // what each object says now
        std::vector<Placed> changed;              // the objects whose text changed since the last writing
        std::vector<Placed> texts;                // the window's static texts, a dialog's message
    };

    void Write();
    QJsonObject Node(QAccessibleInterface* iface, Walk& walk);

    bool pending_ = false;
    bool writing_ = false;
    std::map<QAccessible::Id, QString> said_;  // what each mirrored object said at the last writing
    std::vector<QPointer<QWidget>> windows_;   // in the order they first showed
};

QJsonObject Mirror::Node(QAccessibleInterface* iface, Walk& walk) {
    const QAccessible::Id id = QAccessible::uniqueId(iface);
    const QAccessible::Role role = iface->role();
    const QAccessible::State state = iface->state();
    const QString name = iface->text(QAccessible::Name);
    const QString value = iface->text(QAccessible::Value);
    const QString description = iface->text(QAccessible::Description);
    const bool edit = role == QAccessible::EditableText;
    const bool text = role == QAccessible::StaticText;

    QJsonObject node{{"id", QString::number(id)}, {"description", description}};
    if (state.disabled) {
        node["disabled"] = true;
    }
    if (edit) {
        node["role"] = QStringLiteral("textbox");
        node["label"] = name;
        node["text"] = value;
        node["readOnly"] = bool(state.readOnly);
        node["multiLine"] = bool(state.multiLine);
    } else if (text) {
        node["text"] = name;
    } else {
        node["role"] = AriaRole(role);
        node["label"] = name;
        QJsonArray children;
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* child = iface->child(i);
            // Not a scroll bar (its text box says all), nor a frame line (an empty border).
            if (child == nullptr || child->state().invisible || child->role() == QAccessible::ScrollBar ||
                (child->role() == QAccessible::Border && child->childCount() == 0 &&
                 child->text(QAccessible::Name).isEmpty())) {
                continue;
            }
            children.append(Node(child, walk));
        }
        node["children"] = children;
    }

    const QString said = Said(name, value, description);
    walk.now[id] = said;
    // Something new to read: not an object that just appeared (its window says it), nor one
    // that went blank (a new game clears the board).
    const QString shown = edit ? value : name;
    const auto before = said_.find(id);
    if (before != said_.end() && before->second != said && !shown.trimmed().isEmpty()) {
        walk.changed.push_back({iface->rect(), said, id});
    }
    if (text && !name.trimmed().isEmpty()) {
        walk.texts.push_back({iface->rect(), name, id});
    }
    return node;
}

void Mirror::Write() {
    pending_ = false;
    writing_ = true;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (std::find(windows_.begin(), windows_.end(), widget) == windows_.end()) {
            windows_.emplace_back(widget);
        }
    }
    std::erase_if(windows_, [](const QPointer<QWidget>& window) { return window.isNull(); });

    std::map<QAccessible::Id, QString> now;
    QJsonArray windows;
    QStringList say;
    for (QWidget* window : windows_) {
        const Qt::WindowType type = window->windowType();
        if (!window->isVisible() || (type != Qt::Window && type != Qt::Dialog)) {
            continue;
        }
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
        if (iface == nullptr) {
            continue;
        }
        Walk walk{now, {}, {}};
        QJsonObject node = Node(iface, walk);
        const QAccessible::Role role = iface->role();
        if (role == QAccessible::Dialog || role == QAccessible::AlertMessage) {
            // A message says its text with its title when the focus comes into it.
            InReadingOrder(walk.texts);
            QJsonArray describedBy;
            for (const Placed& text : walk.texts) {
                describedBy.append(QString::number(text.id));
            }
            node["describedBy"] = describedBy;
        }
        windows.append(node);
        if (!walk.changed.empty()) {
            InReadingOrder(walk.changed);
            say << Joined(walk.changed, QStringLiteral("; "));
        }
    }

    QString focus;
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr) {
        focused = QApplication::activeWindow();
    }
    if (QAccessibleInterface* iface = focused ? QAccessible::queryAccessibleInterface(focused) : nullptr) {
        const QAccessible::Id id = QAccessible::uniqueId(iface);
        if (now.count(id) != 0) {
            focus = QString::number(id);
        }
    }
    said_ = std::move(now);

    const QJsonObject page{{"windows", windows}, {"focus", focus}, {"say", QJsonArray::fromStringList(say)}};
    quorvant_mirror(QJsonDocument(page).toJson(QJsonDocument::Compact).constData());
    writing_ = false;
}

Mirror mirror;

}  // namespace

void InReadingOrder(std::vector<Placed>& objects) {
    std::stable_sort(objects.begin(), objects.end(),
                     [](const Placed& a, const Placed& b) { return a.rect.top() < b.rect.top(); });
    for (auto line = objects.begin(); line != objects.end();) {
        const int bottom = line->rect.bottom();
        const auto end = std::find_if(line + 1, objects.end(), [bottom](const Placed& p) {
            return p.rect.center().y() > bottom;
        });
        std::stable_sort(line, end, [](const Placed& a, const Placed& b) { return a.rect.left() < b.rect.left(); });
        line = end;
    }
}

void MirrorAccessibility() {
    QAccessible::installUpdateHandler([](QAccessibleEvent*) { mirror.Heard(); });
    // Qt sends its announcements only while a platform bridge says a screen reader listens;
    // the page's platform has none, and its default bridge is switched on here.
    if (QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration()) {
        if (QPlatformAccessibility* accessibility = platform->accessibility()) {
            accessibility->setActive(true);
        }
    }
    mirror.Heard();
}

}  // namespace forms::browser
