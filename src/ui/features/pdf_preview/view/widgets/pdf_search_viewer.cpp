#include "ui/features/pdf_preview/view/widgets/pdf_search_viewer.h"

#include "ui/features/pdf_preview/view/widgets/pdf_pages_widget.h"
#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QBuffer>
#include <QPdfSearchModel>
#include <QScrollBar>

PdfSearchViewer::PdfSearchViewer(QWidget* parent)
    : QScrollArea(parent)
    , m_pages(new PdfPagesWidget) {
    setObjectName(QStringLiteral("pdfSearchViewer"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always there, so that the page width does not depend on the document's length.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(48);
    // The application's style sheet would override a palette here.
    viewport()->setObjectName(QStringLiteral("pdfBackdrop"));
    viewport()->setStyleSheet(QStringLiteral("QWidget#pdfBackdrop { background-color: %1; }")
                                  .arg(ThemeGetter::colorScheme(this).surface.name()));
    setWidgetResizable(false);
    setWidget(m_pages);
    // setWidget() makes the pages opaque; the backdrop shows between them instead.
    m_pages->setAutoFillBackground(false);
}

PdfSearchViewer::~PdfSearchViewer() {
    releaseDocument();
}

void PdfSearchViewer::setDocumentBytes(const QByteArray& pdf) {
    releaseDocument();
    m_failed = false;
    m_source = std::make_unique<QBuffer>();
    m_source->setData(pdf);
    m_source->open(QIODevice::ReadOnly);
    m_document = std::make_unique<QPdfDocument>();
    connect(m_document.get(), &QPdfDocument::statusChanged, this, &PdfSearchViewer::handleStatus);
    m_document->load(m_source.get());
}

void PdfSearchViewer::search(const QString& text) {
    m_searchText = text;
    runSearch();
}

QRect PdfSearchViewer::hitRect(int index) const {
    return m_pages->hitBounds(index).translated(m_pages->pos());
}

void PdfSearchViewer::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    const bool keepPlace = !m_revealPending && m_pages->pageCount() > 0;
    const double place = m_pages->positionAt(verticalScrollBar()->value());
    m_pages->layOutPages(viewport()->width());
    if (keepPlace)
        verticalScrollBar()->setValue(m_pages->offsetOf(place));
}

void PdfSearchViewer::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    if (m_revealPending)
        requestReveal();
}

void PdfSearchViewer::handleStatus(QPdfDocument::Status status) {
    // The document is still inside its own signal here, so it is only released later.
    if (status == QPdfDocument::Status::Ready)
        showLoadedDocument();
    else if (status == QPdfDocument::Status::Error)
        fail();
}

void PdfSearchViewer::showLoadedDocument() {
    if (m_document->pageCount() == 0) {
        fail();
        return;
    }
    m_search = std::make_unique<QPdfSearchModel>();
    m_search->setDocument(m_document.get());
    m_pages->setDocument(m_document.get());
    m_pages->layOutPages(viewport()->width());
    verticalScrollBar()->setValue(0);
    runSearch();
}

void PdfSearchViewer::fail() {
    m_failed = true;
    m_pages->setDocument(nullptr);
    emit loadFailed();
}

void PdfSearchViewer::runSearch() {
    if (!m_search)
        return;
    m_search->setSearchString(m_searchText);
    // The model searches one page per timer tick; asking for each page searches it at once,
    // so the hits are known as soon as the document is.
    m_hits.clear();
    for (int page = 0; page < m_document->pageCount(); ++page)
        m_hits.append(m_search->resultsOnPage(page));
    m_pages->setHits(m_hits, m_hits.isEmpty() ? -1 : 0);
    m_revealPending = !m_hits.isEmpty();
    if (m_revealPending)
        requestReveal();
}

// Deferred until the view has its final size, so that the scroll range is known.
void PdfSearchViewer::requestReveal() {
    if (m_revealQueued)
        return;
    m_revealQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_revealQueued = false;
            revealCurrentHit();
        },
        Qt::QueuedConnection);
}

// The page of the hit starts at the top of the view, unless the hit would then lie below it.
void PdfSearchViewer::revealCurrentHit() {
    if (!m_revealPending || m_hits.isEmpty() || !isVisible())
        return;
    const QRect hit = m_pages->hitBounds(0);
    const int height = viewport()->height();
    int target = m_pages->pageRect(currentHitPage()).top() - PdfPagesWidget::gap;
    if (hit.bottom() > target + height)
        target = hit.top() - height / 3;
    verticalScrollBar()->setValue(target);
    m_revealPending = false;
}

void PdfSearchViewer::releaseDocument() {
    m_pages->setDocument(nullptr);
    m_hits.clear();
    m_revealPending = false;
    if (m_document)
        m_document->disconnect(this);
    m_search.reset();
    m_document.reset();
    m_source.reset();
}
