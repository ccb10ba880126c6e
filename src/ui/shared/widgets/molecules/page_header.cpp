#include "ui/shared/widgets/molecules/page_header.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/widgets/atoms/lock_icon_switcher.h"
#include "ui/shared/widgets/molecules/flow_layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int actionGap = 8;

} // namespace

PageHeader::PageHeader(const QString& title, const std::optional<QString>& subtitle,
                       QWidget* parent)
    : QWidget(parent)
    , m_titleRow(new QHBoxLayout)
    , m_title(new QLabel(title, this))
    , m_subtitle(new QLabel(this))
    , m_actions(new FlowLayout(nullptr, Qt::AlignRight)) {
    const AppTextTheme text = ThemeGetter::textTheme(this);
    m_title->setFont(ThemeGetter::font(this, text.bodyMedium.bold()));
    m_subtitle->setFont(ThemeGetter::font(this, text.bodySmall));
    m_subtitle->setWordWrap(true);

    m_titleRow->setSpacing(8);
    m_titleRow->addWidget(m_title);
    m_titleRow->addStretch();
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addLayout(m_titleRow);
    left->addWidget(m_subtitle);

    // The title wraps before the actions do; in a narrow window the actions go under it in a
    // row of their own, and those that do not fit beside each other wrap again.
    m_actions->setSpacing(actionGap);
    // Each action at its own width, also alone on a row.
    m_actions->setGrowsItems(false);
    auto* row = new FlowLayout(this, Qt::AlignRight);
    row->setFirstItemYields(true);
    row->setContentsMargins(0, 8, 0, 0);
    row->setSpacing(actionGap);
    row->addLayout(left);
    row->addLayout(m_actions);
    setSubtitle(subtitle);
}

void PageHeader::setTitle(const QString& title) {
    m_title->setText(title);
}

void PageHeader::setSubtitle(const std::optional<QString>& subtitle) {
    m_subtitle->setText(subtitle.value_or(QString()));
    m_subtitle->setVisible(subtitle.has_value());
}

void PageHeader::showLock(std::optional<bool> editingEnabled) {
    if (!m_lock) {
        m_lock = new LockIconSwitcher(editingEnabled, this);
        m_titleRow->insertWidget(1, m_lock);
        connect(m_lock, &LockIconSwitcher::clicked, this, &PageHeader::lockPressed);
    }
    m_lock->setEditingEnabled(editingEnabled);
}

void PageHeader::addAction(QWidget* action) {
    m_actions->addWidget(action);
}
