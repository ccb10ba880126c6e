/*
 * Keeps a stack of pages in which the widget at index i belongs to the path at index i of m_paths.
 * The methods here change both lists together, so pages must be added and removed through them.
 * Replacing pushes the new page first and then removes the old ones, so the stack is not empty in
 * between.
 */
#include "ui/shared/navigation/route_stack.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

namespace {
constexpr int fadeDurationMs = 250;
}

RouteStack::RouteStack(Transition transition, QWidget* parent)
    : QStackedWidget(parent)
    , m_transition(transition) {}

void RouteStack::push(const QString& path, QWidget* page) {
    // The path goes in before show(), whose signal reports the last path in the list.
    m_paths.append(path);
    addWidget(page);
    show(page);
}

void RouteStack::replace(const QString& path, QWidget* page) {
    // With three pages, top is 2: the new page lands at 3 and moves down to 2 once the old one is
    // removed.
    const int top = count() - 1;
    push(path, page);
    if (top >= 0)
        removePage(top);
}

void RouteStack::replaceAll(const QString& path, QWidget* page) {
    const int below = count();
    push(path, page);
    // Removing from the top down leaves the lower indexes valid.
    for (int index = below - 1; index >= 0; --index)
        removePage(index);
}

bool RouteStack::pop() {
    // The last page stays, and false tells the caller that nothing was popped.
    if (count() <= 1)
        return false;
    const int top = count() - 1;
    // The page below is made current before the top one goes; the signal follows the removal, so
    // the path it reports is the uncovered one.
    setCurrentIndex(top - 1);
    removePage(top);
    emit pageBecameCurrent(currentPath(), currentPage());
    return true;
}

QString RouteStack::currentPath() const {
    return m_paths.isEmpty() ? QString() : m_paths.constLast();
}

QWidget* RouteStack::currentPage() const {
    return count() == 0 ? nullptr : widget(count() - 1);
}

void RouteStack::show(QWidget* page) {
    setCurrentWidget(page);
    if (m_transition == Transition::Fade)
        fadeIn(page);
    emit pageBecameCurrent(currentPath(), page);
}

void RouteStack::removePage(int index) {
    QWidget* page = widget(index);
    removeWidget(page);
    m_paths.removeAt(index);
    // removeWidget() does not delete the page. Deferred deletion lets a page finish the event
    // handler from which it asked to navigate.
    page->deleteLater();
}

void RouteStack::fadeIn(QWidget* page) {
    auto* effect = new QGraphicsOpacityEffect(page);
    effect->setOpacity(0.0);
    page->setGraphicsEffect(effect);
    // The animation belongs to the effect and the effect to the page, so a page deleted in
    // mid-fade takes both along.
    auto* animation = new QPropertyAnimation(effect, "opacity", effect);
    animation->setDuration(fadeDurationMs);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    // The effect renders the page off-screen; drop it once the page is fully shown.
    connect(animation, &QPropertyAnimation::finished, page,
            [page] { page->setGraphicsEffect(nullptr); });
    animation->start();
}
