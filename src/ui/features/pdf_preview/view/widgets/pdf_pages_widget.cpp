/*
 * Stacks the pages of a PDF in one tall widget and paints page images and search hits on demand.
 * layOutPages() computes one rectangle per page, and painting, hit areas and scroll positions all
 * derive from that list. Page images are cached by page index in m_rendered, filled by pageImage()
 * while painting and thinned out at the end of each paint. Hits arrive in PDF points relative to
 * their page and are scaled to widget coordinates each time they are needed, so a new layout needs
 * no update of them.
 */
#include "ui/features/pdf_preview/view/widgets/pdf_pages_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPdfDocument>

#include <algorithm>
#include <cmath>

namespace {

// Translucent, so that the text under a hit stays readable; the hit in view is stronger.
const QColor hitColor(255, 214, 0, 110);
const QColor currentHitColor(255, 150, 0, 140);
constexpr qreal hitPadding = 2;

// The search reports one rectangle per character; the characters of one line become one area.
QList<QRectF> joinLines(const QList<QRectF>& characters) {
    QList<QRectF> lines;
    for (const QRectF& character : characters) {
        // Only the last area is compared, so the characters must come in reading order. Spans 10
        // to 20 and 12 to 22 overlap and become 10 to 22; a character starting at 30 opens a new
        // area. Areas that merely touch stay apart.
        if (!lines.isEmpty() && character.top() < lines.last().bottom() &&
            character.bottom() > lines.last().top())
            lines.last() = lines.last().united(character);
        else
            lines.append(character);
    }
    return lines;
}

} // namespace

PdfPagesWidget::PdfPagesWidget(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("pdfPages"));
}

void PdfPagesWidget::setDocument(QPdfDocument* document) {
    m_document = document;
    // Cleared here because layOutPages() drops images only when the rectangles change, and another
    // document may have pages of the very same sizes.
    m_rendered.clear();
    m_hits.clear();
    m_currentHit = -1;
    layOutPages(width());
}

void PdfPagesWidget::setHits(const QList<QPdfLink>& hits, int currentHit) {
    m_hits = hits;
    m_currentHit = currentHit;
    update();
}

// Example: width 332 leaves pages 300 wide. A page of 600 x 800 points becomes 400 high at top 16,
// the next one starts at 432, and two such pages give a total height of 848. A page without a
// width counts as square.
void PdfPagesWidget::layOutPages(int width) {
    QList<QRect> rects;
    const int pageWidth = std::max(1, width - 2 * gap);
    int top = gap;
    const int pages = m_document ? m_document->pageCount() : 0;
    for (int page = 0; page < pages; ++page) {
        const QSizeF points = m_document->pagePointSize(page);
        const double ratio = points.width() > 0 ? points.height() / points.width() : 1.0;
        const int height = std::max(1, static_cast<int>(std::lround(pageWidth * ratio)));
        rects.append(QRect(gap, top, pageWidth, height));
        top += height + gap;
    }
    // Images fit their rectangles exactly, so any change of the layout makes them stale; an
    // unchanged layout keeps them.
    if (rects != m_pageRects)
        m_rendered.clear();
    m_pageRects = rects;
    setFixedSize(width, pages > 0 ? top : 0);
    update();
}

QRect PdfPagesWidget::pageRect(int page) const {
    return page >= 0 && page < pageCount() ? m_pageRects[page] : QRect();
}

QRect PdfPagesWidget::hitBounds(int index) const {
    if (index < 0 || index >= m_hits.size())
        return {};
    QRectF bounds;
    for (const QRectF& area : hitAreas(m_hits[index]))
        bounds = bounds.united(area);
    return bounds.toAlignedRect();
}

// With two pages 400 high, y = 624 lies on page 1, whose share starts at 416 and is 416 long: (624
// - 416) / 416 gives 1.5. Offsets past the last page end at its fraction 1.
double PdfPagesWidget::positionAt(int y) const {
    for (int page = 0; page < pageCount(); ++page) {
        const QRect& rect = m_pageRects[page];
        // Each page owns the gap above it.
        if (y < rect.top() + rect.height() || page == pageCount() - 1)
            return page +
                   std::clamp(double(y - (rect.top() - gap)) / (rect.height() + gap), 0.0, 1.0);
    }
    return 0;
}

int PdfPagesWidget::offsetOf(double position) const {
    if (pageCount() == 0)
        return 0;
    // The clamp lets the end position, equal to the page count, resolve to the last page with
    // fraction 1. Position 1.5 in the example above gives 416 + 208 = 624 again.
    const int page = std::clamp(static_cast<int>(position), 0, pageCount() - 1);
    const QRect& rect = m_pageRects[page];
    return rect.top() - gap +
           static_cast<int>(std::lround((position - page) * (rect.height() + gap)));
}

void PdfPagesWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (int page = 0; page < pageCount(); ++page) {
        const QRect& rect = m_pageRects[page];
        if (!rect.intersects(event->rect()))
            continue;
        // The white sheet shows through transparent page images and stands in when rendering
        // yields none.
        painter.fillRect(rect, Qt::white);
        const QImage image = pageImage(page);
        if (!image.isNull())
            painter.drawImage(rect, image);
        paintHits(painter, page);
    }
    // Taken from the visible region, not the event, which may cover just a newly exposed strip.
    // One view height above and below is kept for scrolling.
    const QRect visible = visibleRegion().boundingRect();
    dropPagesOutside(visible.adjusted(0, -visible.height(), 0, visible.height()));
}

QImage PdfPagesWidget::pageImage(int page) {
    // Rendered at the device resolution, so that the page is drawn without scaling.
    const qreal ratio = devicePixelRatioF();
    // An image made for another pixel ratio, for instance before a move to another screen, is
    // rendered anew and replaced.
    if (const auto cached = m_rendered.constFind(page);
        cached != m_rendered.constEnd() && cached->devicePixelRatio() == ratio)
        return *cached;
    if (!m_document)
        return {};
    QImage image = m_document->render(page, m_pageRects[page].size() * ratio);
    if (image.isNull())
        return {};
    // At ratio 2 a 300 x 400 page is rendered as 600 x 800 pixels; this tells Qt that it still
    // measures 300 x 400 when drawn.
    image.setDevicePixelRatio(ratio);
    m_rendered.insert(page, image);
    return image;
}

void PdfPagesWidget::paintHits(QPainter& painter, int page) const {
    for (int index = 0; index < m_hits.size(); ++index) {
        if (m_hits[index].page() != page)
            continue;
        const QColor& color = index == m_currentHit ? currentHitColor : hitColor;
        for (const QRectF& area : hitAreas(m_hits[index]))
            painter.fillRect(area.adjusted(-hitPadding, -hitPadding, hitPadding, hitPadding),
                             color);
    }
}

void PdfPagesWidget::dropPagesOutside(const QRect& keep) {
    for (auto it = m_rendered.begin(); it != m_rendered.end();) {
        if (m_pageRects.value(it.key()).intersects(keep))
            ++it;
        else
            it = m_rendered.erase(it);
    }
}

double PdfPagesWidget::pageScale(int page) const {
    const QSizeF points = m_document ? m_document->pagePointSize(page) : QSizeF();
    return points.width() > 0 ? m_pageRects[page].width() / points.width() : 0.0;
}

QList<QRectF> PdfPagesWidget::hitAreas(const QPdfLink& hit) const {
    const int page = hit.page();
    // Also protects the page lookups below and in pageScale(), which index m_pageRects unchecked.
    if (page < 0 || page >= pageCount())
        return {};
    const double scale = pageScale(page);
    const QPointF origin = m_pageRects[page].topLeft();
    QList<QRectF> areas;
    // At scale 0.5 on the first page, a line at (100, 200) of 60 x 12 points lands at (66, 116)
    // and measures 30 x 6, the page's own corner being (16, 16).
    for (const QRectF& line : joinLines(hit.rectangles()))
        areas.append(QRectF(origin + line.topLeft() * scale, line.size() * scale));
    return areas;
}
