/*
 * Arranges the picture and panel made by LoginLayout side by side and puts a row for the language
 * button at the top of the panel.
 */
#include "ui/features/login/view/login_desktop_layout.h"

#include "ui/shared/widgets/atoms/image_button.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int panelPadding = 32;
} // namespace

LoginDesktopLayout::LoginDesktopLayout(QWidget* parent)
    : LoginLayout(panelPadding, parent)
    , m_languageRow(new QHBoxLayout) {
    setObjectName(QStringLiteral("loginDesktopLayout"));
    auto* halves = new QHBoxLayout(this);
    halves->setContentsMargins(0, 0, 0, 0);
    halves->setSpacing(0);
    // Both halves ignore their contents' preferred widths, so they stay equal.
    for (QWidget* half : {static_cast<QWidget*>(picture()), static_cast<QWidget*>(panel())}) {
        // With equal stretch as well, a layout 1200 pixels wide gives each half 600.
        half->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
        halves->addWidget(half, 1);
    }
    m_languageRow->setContentsMargins(0, 0, 0, 0);
    m_languageRow->addStretch();
    // Added in the constructor so that it stays above the step view, which adopt() appends later.
    panelContent()->addLayout(m_languageRow);
}

void LoginDesktopLayout::adopt(QWidget* languageButton, QWidget* stepView) {
    m_languageRow->addWidget(languageButton);
    // Qt hides a widget when its parent changes, so it has to be shown again after the move.
    languageButton->show();
    adoptStepView(stepView);
}
