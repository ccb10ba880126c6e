/*
 * Shows the titles of a category, a recipe or both in one scrolling column under a title bar. The
 * constructor makes the bar and the scroll area, then buildBody fills the column and sets the
 * members for the parts that are present. The size functions add the bar's height to the body's,
 * so m_body must be set before they are called. Both the close request and OK end the wait in
 * show, which returns no value.
 */
#include "ui/shared/dialogs/preview_dialog.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/dialogs/dialog_title_bar.h"
#include "ui/shared/dialogs/preview_title_content.h"
#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int maximumWidth = 800;
constexpr int gap = 16;

DialogShape previewShape() {
    DialogShape shape;
    // Equal bounds ask for a width of 800 with no range around it.
    shape.minimumWidth = maximumWidth;
    shape.maximumWidth = maximumWidth;
    shape.inset = QMargins(8, 8, 8, 8);
    shape.fillsMobileWindow = true;
    return shape;
}

} // namespace

PreviewDialog::PreviewDialog(const std::optional<history::RecipeCategory>& category,
                             const std::optional<Recipe>& recipe,
                             const OvenPreviewFactory& ovenPreview, QWidget* parent)
    : DialogHost(parent, previewShape())
    , m_titleBar(new DialogTitleBar(LocalizationsGetter::of(parent).buttonPreview(),
                                    DialogTitleBar::previewLook(this), this))
    , m_scroll(new QScrollArea(this)) {
    setObjectName(QStringLiteral("PreviewDialog"));
    setWindowTitle(m_titleBar->titleLabel()->text());
    connect(m_titleBar, &DialogTitleBar::closeRequested, this, &QDialog::reject);

    // The body comes back without a parent; setWidget below gives it to the scroll area, which
    // then owns it.
    m_body = buildBody(category, recipe, ovenPreview, ThemeGetter::isMobile(parent));
    m_scroll->setObjectName(QStringLiteral("previewScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The body follows the width of the viewport, so its fields shrink with the window. This
    // matters because the horizontal scroll bar is switched off and could not reach anything cut
    // off.
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The second selector matches the body inside the viewport. Without it the body would paint
    // its own background over the dialog's, as setWidget turns on its background filling.
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget"
                                           " { background: transparent; }"));
    m_scroll->setWidget(m_body);
    contentLayout()->addWidget(m_titleBar);
    contentLayout()->addWidget(m_scroll, 1);
}

// The arguments are taken by value, so the coroutine owns them. The factory is called only while
// the dialog is being constructed and is not kept.
QCoro::Task<> PreviewDialog::show(QWidget* context, std::optional<history::RecipeCategory> category,
                                  std::optional<Recipe> recipe, OvenPreviewFactory ovenPreview) {
    co_await openUntilClosed(new PreviewDialog(category, recipe, ovenPreview, context));
}

QSize PreviewDialog::sizeHint() const {
    const QSize body = m_body->sizeHint();
    return QSize(body.width(), m_titleBar->sizeHint().height() + body.height());
}

// As high as the whole body, so that the dialog scrolls only where the window is too low.
int PreviewDialog::heightForWidth(int width) const {
    // A body without a height for its width would answer -1, so its size hint is used then. With a
    // bar of 48, a body of 600 and a minimum of 300 the result is 48 + 600 = 648.
    const int body =
        m_body->hasHeightForWidth() ? m_body->heightForWidth(width) : m_body->sizeHint().height();
    return m_titleBar->sizeHint().height() + std::max(body, m_body->minimumSizeHint().height());
}

QWidget* PreviewDialog::buildBody(const std::optional<history::RecipeCategory>& category,
                                  const std::optional<Recipe>& recipe,
                                  const OvenPreviewFactory& ovenPreview, bool isMobile) {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("previewBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(gap, gap, gap, gap);
    column->setSpacing(isMobile ? 8 : gap);
    if (category) {
        m_category = PreviewTitleContent::forCategory(*category, isMobile, this);
        column->addWidget(m_category);
    }
    if (recipe) {
        m_recipe = PreviewTitleContent::forRecipe(*recipe, isMobile, this);
        column->addWidget(m_recipe);
        // The factory is called only with a recipe and only on the wide layout. Both an empty
        // factory and one that returns nullptr leave the part out and m_ovenPreview null.
        if (ovenPreview && !isMobile) {
            m_ovenPreview = ovenPreview(*recipe, body);
            if (m_ovenPreview)
                column->addWidget(m_ovenPreview);
        }
    }
    // Adds to the column's spacing, so the gap above OK is 8 + (16 - 8) = 16 on mobile and 16 + 0
    // = 16 on the wide layout.
    column->addSpacing(isMobile ? gap - 8 : 0);
    m_ok = new StyledOutlinedIconButton(LocalizationsGetter::of(this).ok(), QIcon(), body);
    m_ok->setObjectName(QStringLiteral("previewOkButton"));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(m_ok, 0, Qt::AlignHCenter);
    // Spare height gathers below the button, which keeps the parts together at the top when the
    // dialog is higher than its content.
    column->addStretch(1);
    return body;
}
