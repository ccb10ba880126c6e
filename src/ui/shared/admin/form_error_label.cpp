#include "ui/shared/admin/form_error_label.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/widgets/atoms/line_clamp_label.h"

#include <QPalette>

void styleFormErrorLabel(LineClampLabel* label, QWidget* parent) {
    label->setObjectName(QStringLiteral("formError"));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ThemeGetter::colorScheme(parent).error);
    label->setPalette(palette);
    // The dialog is not laid out yet; the window it opens over decides the layout.
    const QWidget* context = parent && parent->parentWidget() ? parent->parentWidget() : parent;
    label->setMaximumWidth(ThemeGetter::isMobile(context) ? 150 : 350);
}
