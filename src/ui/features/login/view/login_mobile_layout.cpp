#include "ui/features/login/view/login_mobile_layout.h"

#include "ui/shared/widgets/atoms/image_button.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int panelPadding = 16;
constexpr QSize panelMaximum(340, 420);
constexpr int languageBoxWidth = 96;
constexpr int languageBoxPadding = 16;

// The panel in the middle, as large as its limits and the window allow: only the panel
// stretches, the space beyond its limits goes to both sides alike.
QLayout* centred(QWidget* panel) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(panel, 1);
    row->addStretch();
    auto* column = new QVBoxLayout;
    column->addStretch();
    column->addLayout(row, 1);
    column->addStretch();
    return column;
}
} // namespace

LoginMobileLayout::LoginMobileLayout(QWidget* parent)
    : LoginLayout(panelPadding, parent)
    , m_languageBox(new QWidget(this)) {
    setObjectName(QStringLiteral("loginMobileLayout"));
    panel()->setMaximumSize(panelMaximum);
    panel()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_languageBox->setObjectName(QStringLiteral("languageBox"));
    // As wide as its button needs where a language code takes more room.
    m_languageBox->setMinimumWidth(languageBoxWidth);
    auto* box = new QVBoxLayout(m_languageBox);
    box->setContentsMargins(languageBoxPadding, languageBoxPadding, languageBoxPadding,
                            languageBoxPadding);

    auto* layers = new QGridLayout(this);
    layers->setContentsMargins(0, 0, 0, 0);
    layers->addWidget(picture(), 0, 0);
    layers->addLayout(centred(panel()), 0, 0);
    layers->addWidget(m_languageBox, 0, 0, Qt::AlignTop | Qt::AlignRight);
    panel()->raise();
    m_languageBox->raise();
}

void LoginMobileLayout::adopt(QWidget* languageButton, QWidget* stepView) {
    m_languageBox->layout()->addWidget(languageButton);
    languageButton->show();
    adoptStepView(stepView);
}
