#include "features/accessibility/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <utility>

namespace announcer {
namespace {
Observer g_observer;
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
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    if (!target) return;
    const QString kept = target->accessibleDescription();
    target->setAccessibleDescription(text);
    QAccessibleEvent said(target, QAccessible::DescriptionChanged);
    send(&said);
    target->setAccessibleDescription(kept);
    QAccessibleEvent back(target, QAccessible::DescriptionChanged);
    send(&back);
}

} // namespace announcer
