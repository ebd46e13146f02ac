#include "features/accessibility/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace announcer {
namespace {
Observer g_observer;
constexpr int kNoticeLifeMs = 30000;

// A notice shown for a moment in the window: screen readers voice a notice as it shows, wherever the
// keyboard is. It exists only for them; nothing is drawn.
class Notice : public QAccessibleInterface {
public:
    Notice(QWidget* window, QString text) : window_(window), text_(std::move(text)) {}
    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> window_;
    QString text_;
};
} // namespace

bool listening() {
    return g_observer || QAccessible::isActive();
}

void send(QAccessibleEvent* event) {
    if (g_observer) g_observer(event);
    QAccessible::updateAccessibility(event);
}

Observer observe(Observer observer) {
    return std::exchange(g_observer, std::move(observer));
}

void announce(const QString& text) {
    if (!listening() || text.trimmed().isEmpty()) return;
    QWidget* window = QApplication::activeWindow();
    if (!window) window = QApplication::focusWidget() ? QApplication::focusWidget()->window() : nullptr;
    if (!window) return;
    auto* note = new Notice(window, text);
    QAccessible::Id id = QAccessible::registerAccessibleInterface(note);
    QAccessibleEvent shown(note, QAccessible::ObjectShow);
    send(&shown);
    // Kept for a while, so that the reader can still ask it what it says; then let go.
    QTimer::singleShot(kNoticeLifeMs, [id] { QAccessible::deleteAccessibleInterface(id); });
}

} // namespace announcer
