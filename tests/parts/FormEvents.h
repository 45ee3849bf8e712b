#pragma once
// Synthetic input for the forms under test: the toolkit's own events sent to a form's window, and
// the test clock of the form timers.

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWheelEvent>
#include <QWidget>

#include <string>

#include "platform/Vcl_Form.h"
#include "platform/Vcl_Timer.h"

namespace formtest {

inline QWidget* WidgetOf(TForm& form) { return static_cast<QWidget*>(form.Handle()); }

inline void Mouse(TForm& form, QEvent::Type type, int x, int y, Qt::MouseButton button,
                  Qt::MouseButtons held, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* w = WidgetOf(form);
    QMouseEvent e(type, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), button, held, mods);
    QCoreApplication::sendEvent(w, &e);
}

inline void Press(TForm& form, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(form, QEvent::MouseButtonPress, x, y, button, button);
}
// The toolkit's own double-click event, which the form takes as a press.
inline void DoubleClickEvent(TForm& form, int x, int y) {
    Mouse(form, QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, Qt::LeftButton);
}
inline void Release(TForm& form, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    Mouse(form, QEvent::MouseButtonRelease, x, y, button, Qt::NoButton);
}
inline void Move(TForm& form, int x, int y, Qt::MouseButtons held = Qt::NoButton,
                 Qt::KeyboardModifiers mods = Qt::NoModifier) {
    Mouse(form, QEvent::MouseMove, x, y, Qt::NoButton, held, mods);
}

// angleDelta as the toolkit gives it: y positive away from the user, x positive to the left.
inline void Wheel(TForm& form, int x, int y, int dx, int dy, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* w = WidgetOf(form);
    QWheelEvent e(QPointF(x, y), w->mapToGlobal(QPointF(x, y)), QPoint(), QPoint(dx, dy), Qt::NoButton, mods,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &e);
}

inline void Key(TForm& form, QEvent::Type type, int key, Qt::KeyboardModifiers mods, const QString& text,
                bool repeat = false) {
    QKeyEvent e(type, key, mods, text, repeat);
    QCoreApplication::sendEvent(WidgetOf(form), &e);
}
inline void KeyDown(TForm& form, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    Key(form, QEvent::KeyPress, key, mods, text);
}
inline void KeyUp(TForm& form, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    Key(form, QEvent::KeyRelease, key, mods, {});
}

inline void Ime(TForm& form, const QString& preedit, const QString& commit = {}) {
    QInputMethodEvent e(preedit, {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor,
                                                               static_cast<int>(preedit.size()), 1)});
    if (!commit.isEmpty()) e.setCommitString(commit);
    QCoreApplication::sendEvent(WidgetOf(form), &e);
}

inline void Drop(TForm& form, const QStringList& files) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& f : files) urls.push_back(QUrl::fromLocalFile(f));
    data.setUrls(urls);
    // The toolkit delivers a drop only to the widget that accepted the drag's entry.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(WidgetOf(form), &enter);
    QDropEvent e(QPointF(5, 5), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(WidgetOf(form), &e);
}

inline void ProcessEvents() { QCoreApplication::processEvents(); }

}  // namespace formtest
