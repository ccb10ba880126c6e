#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QPdfLink>
#include <QPointer>
#include <QWidget>

class QPdfDocument;

// The pages of a PDF document one under the other, each as wide as the widget allows, with
// the search hits painted over them. Pages are rendered when they come into view and only
// the ones near the visible part are kept.
class PdfPagesWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int gap = 16;

    explicit PdfPagesWidget(QWidget* parent = nullptr);

    // The document is not owned; nullptr shows nothing.
    void setDocument(QPdfDocument* document);
    void setHits(const QList<QPdfLink>& hits, int currentHit);
    // Lays the pages out for the given width and takes the height they need.
    void layOutPages(int width);

    int pageCount() const { return static_cast<int>(m_pageRects.size()); }
    int renderedPageCount() const { return static_cast<int>(m_rendered.size()); }
    QRect pageRect(int page) const;
    // The area a hit covers on the laid-out pages; empty for an index out of range.
    QRect hitBounds(int index) const;

    // A vertical offset as page index plus the fraction of that page, so that a place can be
    // found again after the pages were laid out for another width.
    double positionAt(int y) const;
    int offsetOf(double position) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage pageImage(int page);
    void paintHits(QPainter& painter, int page) const;
    void dropPagesOutside(const QRect& keep);
    double pageScale(int page) const;
    QList<QRectF> hitAreas(const QPdfLink& hit) const;

    QPointer<QPdfDocument> m_document;
    QList<QRect> m_pageRects;
    QHash<int, QImage> m_rendered;
    QList<QPdfLink> m_hits;
    int m_currentHit = -1;
};
