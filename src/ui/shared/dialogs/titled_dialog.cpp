#include "ui/shared/dialogs/titled_dialog.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/dialogs/dialog_divider.h"
#include "ui/shared/dialogs/dialog_title_bar.h"

#include <QVBoxLayout>

namespace {

constexpr int titleCornerRadius = 8;

DialogShape titledShape() {
    DialogShape shape;
    shape.maximumWidth = TitledDialog::maximumWidth;
    shape.minimumWidth = TitledDialog::maximumWidth;
    return shape;
}

DialogTitleBar::Look titleLook(const QWidget* context, TitledDialog::TitleRow row) {
    DialogTitleBar::Look look;
    look.font = ThemeGetter::font(context, ThemeGetter::textTheme(context).bodyMedium.bold());
    look.textColor = ThemeGetter::colorScheme(context).onSurface;
    look.padding = QMargins(16, 8, 16, 8);
    if (row == TitledDialog::TitleRow::OnErrorColour) {
        look.background = ThemeGetter::colorScheme(context).error;
        look.topCornerRadius = titleCornerRadius;
    }
    return look;
}

} // namespace

TitledDialog::TitledDialog(const QString& title, TitleRow titleRow, QWidget* parent)
    : DialogHost(parent, titledShape())
    , m_titleBar(new DialogTitleBar(title.toUpper(), titleLook(this, titleRow), this)) {
    setWindowTitle(title);
    connect(m_titleBar, &DialogTitleBar::closeRequested, this, &QDialog::reject);
    contentLayout()->addWidget(m_titleBar);
    contentLayout()->addWidget(createDialogDivider(this));
}

void TitledDialog::setBody(QWidget* body, const QMargins& padding) {
    auto* frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("dialogBody"));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(padding);
    layout->addWidget(body);
    contentLayout()->addWidget(frame, 1);
}
