/*
 * Builds the widgets of an administration page and keeps their texts, visibility and enabled
 * states in line with what its owner sets. The loading and content panels share one stack, and the
 * constructor leaves the loading panel in front until showLoading(false). Button presses go out as
 * signals and change nothing here. The texts come from functions in the config, which applyTexts()
 * runs again after a change of language or of the narrow layout. Export and View exist only if the
 * config asks for them, so their pointers can be null.
 */
#include "ui/shared/admin/admin_page.h"

#include "core/shared/assets/asset_bundle.h"
#include "ui/shared/admin/admin_table.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/app_icons.h"
#include "ui/shared/widgets/atoms/progress_indicator.h"
#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"
#include "ui/shared/widgets/molecules/desktop_scaffold.h"
#include "ui/shared/widgets/molecules/page_header.h"
#include "ui/shared/widgets/molecules/primary_container.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int iconSize = 24;

// The picture in white, and at 60% for the disabled look.
QIcon whiteIcon(const QString& asset) {
    const QIcon source(AssetBundle::path(asset));
    QIcon icon;
    for (const auto& [mode, opacity] : {std::pair{QIcon::Normal, 1.0}, {QIcon::Disabled, 0.6}}) {
        QPixmap pixmap = source.pixmap(iconSize, iconSize);
        // A picture that cannot be loaded gives a null pixmap, which cannot be painted on; the
        // icon then stays empty.
        if (pixmap.isNull())
            continue;
        QPainter painter(&pixmap);
        // SourceIn keeps the picture's shape: the white is multiplied by the alpha already there.
        // A half transparent edge pixel stays at 0.5 in the normal look and becomes 0.5 * 0.6 =
        // 0.3 in the disabled one.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        QColor white(Qt::white);
        white.setAlphaF(opacity);
        painter.fillRect(pixmap.rect(), white);
        // Painting has to be finished before the icon takes its copy of the pixmap.
        painter.end();
        icon.addPixmap(pixmap, mode);
    }
    return icon;
}
} // namespace

// The header starts with empty strings because applyTexts() fills them in at the end.
AdminPage::AdminPage(Config config, AdminTableModel* model, QWidget* parent)
    : QWidget(parent)
    , m_config(std::move(config))
    , m_header(new PageHeader(QString(), QString(), this))
    , m_panels(new QStackedLayout) {
    // Read from the member, since the parameter has been moved from.
    setObjectName(m_config.objectName);
    // The lock stays hidden until setEditingEnabled(true).
    m_header->showLock(false);
    connect(m_header, &PageHeader::lockPressed, this, &AdminPage::lockPressed);
    m_loading = buildLoading();
    m_content = buildContent(model);
    m_panels->addWidget(m_loading);
    m_panels->addWidget(m_content);
    auto* panels = new QWidget(this);
    // The stack was created without a parent; this widget takes ownership of it.
    panels->setLayout(m_panels);
    auto* scaffold = new DesktopScaffold({m_header}, this);
    scaffold->addChild(panels, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold);
    // Must follow buildContent(), which creates the list title and the buttons that get their
    // texts here.
    applyTexts();
    showLoading(true);
}

// The equal stretches above and below hold the indicator at mid height.
QWidget* AdminPage::buildLoading() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->addStretch();
    column->addWidget(new ProgressIndicator(32, box), 0, Qt::AlignCenter);
    column->addStretch();
    auto* panel = new PrimaryContainer(box, std::nullopt, this);
    panel->setObjectName(QStringLiteral("loadingLayout"));
    return panel;
}

QToolButton* AdminPage::iconButton(const QString& objectName, const QString& asset,
                                   const QString& label) {
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(whiteIcon(asset));
    button->setIconSize(QSize(iconSize, iconSize));
    button->setAccessibleName(label);
    button->setToolTip(label);
    // Buttons start disabled, and setActions() is what turns them on.
    button->setEnabled(false);
    return button;
}

// Creates the content widgets and stores them in the members, which the setters and applyTexts()
// use without a null check except for the optional buttons.
QWidget* AdminPage::buildContent(AdminTableModel* model) {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_listTitle = new QLabel(box);
    m_listTitle->setObjectName(QStringLiteral("listTitle"));
    m_listTitle->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).titleLarge));
    // A window narrowed to a phone's width has no room for a long title on one line.
    m_listTitle->setWordWrap(true);
    column->addWidget(m_listTitle);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    // The stretch comes first, so the buttons gather at the end of the row.
    actions->addStretch();
    if (m_config.hasExport) {
        m_export = iconButton("exportButton", "assets/icons/icon_export.svg", "Export");
        actions->addWidget(m_export);
        connect(m_export, &QToolButton::clicked, this, &AdminPage::exportPressed);
    }
    if (m_config.hasView) {
        m_view = iconButton("viewButton", "assets/icons/icon_view.svg", "View");
        // Only setMobile(true) brings this button into view.
        m_view->hide();
        actions->addWidget(m_view);
        connect(m_view, &QToolButton::clicked, this, &AdminPage::viewPressed);
    }
    m_edit = iconButton("editButton", "assets/icons/icon_edit.svg", "Edit");
    m_delete = iconButton("deleteButton", "assets/icons/icon_bin.svg", "Delete");
    actions->addWidget(m_edit);
    actions->addWidget(m_delete);
    actions->addSpacing(8);
    auto* add = new StyledOutlinedIconButton(
        QString(),
        AppIcons::icon(AppIcons::Glyph::AddCircle, ThemeGetter::colorScheme(this).primary), box);
    // Longer labels take a second line.
    add->setMaximumLines(2);
    // The member has the base type, so setMobile() and applyTexts() cast it back to reach the
    // label and icon functions.
    m_add = add;
    m_add->setObjectName(QStringLiteral("addButton"));
    m_add->setEnabled(false);
    actions->addWidget(m_add);
    connect(m_edit, &QToolButton::clicked, this, &AdminPage::editPressed);
    connect(m_delete, &QToolButton::clicked, this, &AdminPage::deletePressed);
    connect(m_add, &QPushButton::clicked, this, &AdminPage::addPressed);
    // The icon buttons were created as children of the page; joining this column makes them
    // children of box.
    column->addLayout(actions);

    m_failure = new QLabel(box);
    m_failure->setObjectName(QStringLiteral("failureText"));
    m_failure->setWordWrap(true);
    // A changed copy of the label's own palette, so that its other colours stay as they were.
    QPalette palette = m_failure->palette();
    palette.setColor(QPalette::WindowText, ThemeGetter::colorScheme(this).error);
    m_failure->setPalette(palette);
    m_failure->hide();
    column->addWidget(m_failure);

    m_table = new AdminTable(model, m_config.headerHeight, m_config.rowHeight, box);
    // The stretch factor gives the table the height that the title, actions and failure line leave
    // over.
    column->addWidget(m_table, 1);
    auto* panel = new PrimaryContainer(box, std::nullopt, this);
    panel->setObjectName(QStringLiteral("contentLayout"));
    return panel;
}

void AdminPage::showLoading(bool loading) {
    m_panels->setCurrentWidget(loading ? m_loading : m_content);
}

bool AdminPage::isLoadingShown() const {
    return m_panels->currentWidget() == m_loading;
}

void AdminPage::setEditingEnabled(bool enabled) {
    m_header->showLock(enabled);
}

void AdminPage::setActions(const Actions& actions) {
    // Export and View are null when the config left them out; the other three are always built.
    if (m_export)
        m_export->setEnabled(actions.exportCsv);
    if (m_view)
        m_view->setEnabled(actions.view);
    m_edit->setEnabled(actions.edit);
    m_delete->setEnabled(actions.remove);
    m_add->setEnabled(actions.add);
}

void AdminPage::showFailure(const std::optional<QString>& text) {
    m_failure->setText(text.value_or(QString()));
    // Presence decides, not content: an empty string still shows the line, nullopt hides it.
    m_failure->setVisible(text.has_value());
}

void AdminPage::setMobile(bool mobile) {
    m_mobile = mobile;
    if (m_view)
        m_view->setVisible(mobile);
    if (auto* add = qobject_cast<StyledOutlinedIconButton*>(m_add)) {
        // The narrow layout's button is 128 wide: there its label stands alone, on up to three
        // lines, as the longest labels need.
        add->setIconShown(!mobile);
        add->setMaximumLines(mobile ? 3 : 2);
    }
    // Runs after m_mobile is set, because the subtitle depends on it.
    applyTexts();
}

void AdminPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        applyTexts();
    QWidget::changeEvent(event);
}

void AdminPage::applyTexts() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    m_header->setTitle(m_config.title(texts));
    // The subtitle function may be left empty, and calling an empty std::function throws. The
    // title, list title and add text are called unchecked, so a config must supply them.
    m_header->setSubtitle(m_mobile || !m_config.subtitle ? std::nullopt
                                                         : std::optional(m_config.subtitle(texts)));
    m_listTitle->setText(m_config.listTitle(texts));
    if (auto* add = qobject_cast<StyledOutlinedIconButton*>(m_add))
        add->setLabel(m_config.addText(texts));
    m_edit->setAccessibleName(texts.edit());
}
