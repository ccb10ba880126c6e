/*
 * Creates the picture and the styled panel shared by the login layouts. Placing the two is left to
 * the derived class, which also hands over the step view through adoptStepView().
 */
#include "ui/features/login/view/login_layout.h"

#include "core/shared/assets/asset_bundle.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/widgets/atoms/image_button.h"

#include <QFrame>
#include <QVBoxLayout>

namespace {
constexpr int panelRadius = 8;

// The selector names the panel, so child frames such as labels do not take on the background and
// the rounded corners. It matches only while the object name set in the constructor stays
// "loginPanel".
QString panelStyle(const QWidget* context) {
    const QColor colour = ThemeGetter::colorScheme(context).primaryContainer;
    return QStringLiteral("QFrame#loginPanel { background-color: rgba(%1, %2, %3, %4);"
                          " border-radius: %5px; }")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha())
        .arg(panelRadius);
}
} // namespace

LoginLayout::LoginLayout(int panelPadding, QWidget* parent)
    : QWidget(parent)
    , m_picture(new ImageButton(AssetBundle::path(QStringLiteral("assets/images/login_bg.jpg")),
                                std::nullopt, std::nullopt, this))
    , m_panel(new QFrame(this))
    , m_panelContent(new QVBoxLayout(m_panel)) {
    m_picture->setObjectName(QStringLiteral("loginPicture"));
    // A picture only: nothing to press or to reach with Tab.
    m_picture->setFocusPolicy(Qt::NoFocus);
    m_picture->setCursor(Qt::ArrowCursor);
    m_panel->setObjectName(QStringLiteral("loginPanel"));
    m_panel->setStyleSheet(panelStyle(this));
    m_panelContent->setContentsMargins(panelPadding, panelPadding, panelPadding, panelPadding);
    m_panelContent->setSpacing(0);
}

void LoginLayout::adoptStepView(QWidget* stepView) {
    // Stretch 1 gives the step view the height left over by rows without stretch. It is appended,
    // so other rows must be added before it.
    m_panelContent->addWidget(stepView, 1);
    stepView->show();
}
