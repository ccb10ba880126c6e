/*
 * Frames a page's header and content in one rounded panel whose colour is taken from the theme and
 * written into a style sheet.
 */
#include "ui/shared/widgets/molecules/tile_page_layout.h"

#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QFrame>
#include <QVBoxLayout>

namespace {

QString panelStyle(const QColor& colour) {
    // The selector names the panel because a style sheet also reaches child widgets, and labels
    // are frames as well: a plain QFrame rule would give them this background too.
    return QStringLiteral("QFrame#tilePagePanel { background-color: rgba(%1, %2, %3, %4);"
                          " border-radius: 4px; }")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

} // namespace

TilePageLayout::TilePageLayout(QWidget* header, QWidget* content, QWidget* parent)
    : QWidget(parent) {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("tilePagePanel"));
    panel->setStyleSheet(panelStyle(ThemeGetter::colorScheme(this).surface));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 24, 16, 24);
    column->setSpacing(8);
    column->addWidget(header);
    // The stretch of 1 hands the spare height to the content, as the header has a stretch of 0.
    column->addWidget(content, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->addWidget(panel);
}
