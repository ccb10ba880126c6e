/*
 * Keeps three parts in a stacked layout and shows one at a time, chosen by index. The message is
 * held as a pointer to a text getter, not as a string, so it can be fetched again when the
 * language changes.
 */
#include "ui/shared/widgets/molecules/loading_stack.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/widgets/atoms/progress_indicator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>

namespace {

// The holder has no parent until the stacked layout takes it; the content becomes its child.
QWidget* centred(QWidget* content) {
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content, 0, Qt::AlignCenter);
    return holder;
}

} // namespace

LoadingStack::LoadingStack(int progressDiameter, QWidget* content, const QString& messageName,
                           Text message, QWidget* parent)
    : QWidget(parent)
    , m_parts(new QStackedLayout(this))
    , m_progress(new ProgressIndicator(progressDiameter))
    , m_content(content)
    , m_message(new QLabel)
    , m_text(message) {
    m_message->setObjectName(messageName);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setText((LocalizationsGetter::of(this).*m_text)());
    // The first widget added becomes the current one, so progress shows until showPart is called.
    m_parts->addWidget(centred(m_progress));
    m_parts->addWidget(content);
    m_parts->addWidget(m_message);
}

// The parts stand in the layout in Part's order.
void LoadingStack::showPart(Part part) {
    m_parts->setCurrentIndex(static_cast<int>(part));
}

QWidget* LoadingStack::shownPart() const {
    QWidget* part = m_parts->currentWidget();
    // The stack holds the circle's holder, not the circle itself, so the holder is translated
    // back.
    return part == m_progress->parentWidget() ? m_progress : part;
}

void LoadingStack::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        m_message->setText((LocalizationsGetter::of(this).*m_text)());
    QWidget::changeEvent(event);
}
