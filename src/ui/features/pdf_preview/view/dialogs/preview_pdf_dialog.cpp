/*
 * Shows the manual for the app's language in a frameless dialog that covers most of its host
 * window. showManual() fetches the bytes, hands them to the viewer and starts the search; a
 * stacked widget switches from the viewer to a failure text when loading fails. State changes of
 * the app cubit lead to a new load only if the language code differs from m_languageCode. An event
 * filter on the host window keeps size and position in step with it, and show() wraps the whole
 * life of the dialog in one coroutine.
 */
#include "ui/features/pdf_preview/view/dialogs/preview_pdf_dialog.h"

#include "core/app/cubit/app_cubit.h"
#include "core/foundation/service_registry.h"
#include "core/shared/manuals/manual_map.h"
#include "ui/features/pdf_preview/view/widgets/pdf_search_viewer.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/dialogs/dialog_closure.h"
#include "ui/shared/styles/app_icons.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int maxWidth = 1800;
// The room the dialog leaves to the edges of the window it covers.
constexpr int insetX = 40;
constexpr int insetY = 24;
// Also the lower bound of the clamp in fitToHost(), so it must not exceed maxWidth: std::clamp is
// undefined with crossed bounds.
constexpr int minSide = 200;

} // namespace

PreviewPdfDialog::PreviewPdfDialog(AppCubit& appCubit, const QString& searchText, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_appCubit(appCubit)
    , m_searchText(searchText)
    , m_title(new QLabel(this))
    , m_closeButton(new QToolButton(this))
    , m_content(new QStackedWidget(this))
    , m_viewer(new PdfSearchViewer(this))
    , m_failure(new QLabel(this)) {
    setObjectName(QStringLiteral("PreviewPdfDialog"));
    auto* divider = new QFrame(this);
    divider->setObjectName(QStringLiteral("previewPdfDivider"));
    divider->setFixedHeight(1);
    // A plain QFrame draws no background of its own; with this set, Qt fills it with the palette's
    // Window colour, which is replaced below by the outline colour.
    divider->setAutoFillBackground(true);
    QPalette line = divider->palette();
    line.setColor(QPalette::Window, ThemeGetter::colorScheme(this).outline);
    divider->setPalette(line);

    m_failure->setObjectName(QStringLiteral("previewPdfFailure"));
    m_failure->setAlignment(Qt::AlignCenter);
    m_failure->setWordWrap(true);
    m_failure->setContentsMargins(16, 16, 16, 16);
    m_content->addWidget(m_viewer);
    m_content->addWidget(m_failure);
    // Connected before the first showManual() below, so that a failure reported during that very
    // load already switches the page.
    connect(m_viewer, &PdfSearchViewer::loadFailed, this,
            [this] { m_content->setCurrentWidget(m_failure); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTitleRow());
    layout->addWidget(divider);
    layout->addWidget(m_content, 1);

    // The parent may be a nested widget, but the dialog is fitted to the top-level window, so that
    // is the one to watch.
    if (parent)
        parent->window()->installEventFilter(this);
    connect(&m_appCubit, &CubitBase::stateChanged, this, &PreviewPdfDialog::followLanguage);
    showManual(m_appCubit.state().languageCode());
    retranslate();
    fitToHost();
}

QCoro::Task<> PreviewPdfDialog::show(QWidget* parent, AppCubit& appCubit, QString searchText) {
    // The dialog is a child of parent and may be deleted with it during the wait. The QPointer is
    // null then, and deleteLater() is skipped.
    QPointer<PreviewPdfDialog> dialog = new PreviewPdfDialog(appCubit, searchText, parent);
    co_await openUntilFinished(dialog);
    if (dialog)
        dialog->deleteLater();
}

bool PreviewPdfDialog::showsLoadFailure() const {
    return m_content->currentWidget() == m_failure;
}

void PreviewPdfDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

bool PreviewPdfDialog::eventFilter(QObject* watched, QEvent* event) {
    // The host's events are only observed; they go on to the base class and are not consumed here.
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        fitToHost();
    return QDialog::eventFilter(watched, event);
}

QWidget* PreviewPdfDialog::buildTitleRow() {
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("previewPdfTitleRow"));
    m_title->setObjectName(QStringLiteral("previewPdfTitle"));
    m_title->setFont(ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium.bold()));
    m_closeButton->setObjectName(QStringLiteral("previewPdfCloseButton"));
    m_closeButton->setIcon(
        AppIcons::icon(AppIcons::Glyph::Close, ThemeGetter::colorScheme(this).onSurface));
    m_closeButton->setIconSize(QSize(24, 24));
    m_closeButton->setCursor(Qt::PointingHandCursor);
    connect(m_closeButton, &QToolButton::clicked, this, &QDialog::accept);

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 8, 16, 8);
    layout->addWidget(m_title);
    layout->addStretch(1);
    layout->addWidget(m_closeButton);
    return row;
}

void PreviewPdfDialog::followLanguage() {
    const QString code = m_appCubit.state().languageCode();
    // The cubit signals other changes too. Without this comparison each of them would reload the
    // manual and lose the reader's place.
    if (code != m_languageCode)
        showManual(code);
}

void PreviewPdfDialog::showManual(const QString& languageCode) {
    m_languageCode = languageCode;
    const auto manuals = ServiceRegistry::instance().get<ManualMap>();
    // Goes before the load: it takes back an earlier failure page, and done afterwards it would
    // cover a failure that this load has just reported.
    m_content->setCurrentWidget(m_viewer);
    // Without a registered ManualMap the viewer gets empty bytes, which are no readable PDF and so
    // end in the failure text.
    m_viewer->setDocumentBytes(manuals ? manuals->manual(languageCode) : QByteArray());
    m_viewer->search(m_searchText);
}

// Centred over the window it belongs to, leaving a margin to its edges.
void PreviewPdfDialog::fitToHost() {
    const QWidget* host = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect area = host ? host->geometry() : screen()->availableGeometry();
    const QRect inner = area.adjusted(insetX, insetY, -insetX, -insetY);
    // Host 1280 x 800: the insets leave 1200 x 752, used as it is. Host 2000 wide: 1920 is left
    // and cut to 1800. Host 220 wide: 140 is left and raised to 200, so the dialog is wider than
    // the inset area. The height has a lower limit only.
    QRect frame(0, 0, std::clamp(inner.width(), minSide, maxWidth),
                std::max(inner.height(), minSide));
    frame.moveCenter(area.center());
    setGeometry(frame);
}

void PreviewPdfDialog::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    const QString title = texts.info();
    m_title->setText(title);
    setWindowTitle(title);
    m_failure->setText(texts.manualCouldNotBeOpened());
}
