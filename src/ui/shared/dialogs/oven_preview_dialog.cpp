/*
 * Frames the oven preview content with a title bar above and a centred OK button below. The
 * constructor passes the source and the arrangement on to the content widget, and the arrangement
 * also sets the dialog's width. The close request ends in reject and OK in accept, but show
 * returns no value, so its caller learns only that the dialog has closed.
 */
#include "ui/shared/dialogs/oven_preview_dialog.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/dialogs/dialog_divider.h"
#include "ui/shared/dialogs/dialog_title_bar.h"
#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"
#include "ui/shared/widgets/oven_preview/oven_preview_dialog_content.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
DialogShape previewShape(const OvenPreviewArrangement& arrangement) {
    DialogShape shape;
    // Both bounds take the same value, so the shape asks for one fixed width and leaves the
    // arrangement alone to decide it.
    shape.minimumWidth = arrangement.maximumWidth;
    shape.maximumWidth = arrangement.maximumWidth;
    shape.inset = QMargins(8, 8, 8, 8);
    shape.fillsMobileWindow = true;
    return shape;
}
} // namespace

// Texts and the mobile check are read from the parent, whereas the title bar's look is read from
// the dialog, which is possible because the DialogHost base is complete by then. The layout is
// chosen once here and is not rebuilt later.
OvenPreviewDialog::OvenPreviewDialog(std::shared_ptr<const OvenPreviewSource> source,
                                     const OvenPreviewArrangement& arrangement, QWidget* parent)
    : DialogHost(parent, previewShape(arrangement))
    , m_titleBar(new DialogTitleBar(LocalizationsGetter::of(parent).buttonOvenPreview(),
                                    DialogTitleBar::previewLook(this), this))
    , m_content(new OvenPreviewDialogContent(std::move(source), arrangement,
                                             ThemeGetter::isMobile(parent), this))
    , m_ok(new StyledOutlinedIconButton(LocalizationsGetter::of(parent).ok(), QIcon(), this)) {
    setObjectName(QStringLiteral("OvenPreviewDialog"));
    setWindowTitle(m_titleBar->titleLabel()->text());
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setMinimumSize(okMinimumSize);
    connect(m_titleBar, &DialogTitleBar::closeRequested, this, &QDialog::reject);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    // The stretches on both sides keep the button in the middle at any width.
    buttons->setContentsMargins(16, 12, 16, 16);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addStretch();
    contentLayout()->addWidget(m_titleBar);
    // The content alone has a stretch factor, so it takes the spare height while the bar and the
    // button row keep theirs.
    contentLayout()->addWidget(m_content, 1);
    if (ThemeGetter::isNotMobile(parent))
        contentLayout()->addWidget(createDialogDivider(this));
    contentLayout()->addLayout(buttons);
    setInitialFocus(m_ok);
}

QCoro::Task<> OvenPreviewDialog::show(QWidget* context,
                                      std::shared_ptr<const OvenPreviewSource> source,
                                      OvenPreviewArrangement arrangement) {
    co_await openUntilClosed(new OvenPreviewDialog(std::move(source), arrangement, context));
}
