#pragma once

#include <QList>
#include <QPdfDocument>
#include <QPdfLink>
#include <QScrollArea>

#include <memory>

class PdfPagesWidget;
class QBuffer;
class QPdfSearchModel;

// A PDF document from bytes, its pages one under the other at the width of the view, with
// every occurrence of the searched text highlighted and the first one brought into view.
class PdfSearchViewer : public QScrollArea {
    Q_OBJECT
public:
    explicit PdfSearchViewer(QWidget* parent = nullptr);
    ~PdfSearchViewer() override;

    // Replaces the document; bytes that are no readable PDF end in loadFailed().
    void setDocumentBytes(const QByteArray& pdf);
    // Asked for before the document is ready, the search runs as soon as it is.
    void search(const QString& text);

    bool isLoaded() const { return m_search != nullptr; }
    bool hasFailed() const { return m_failed; }
    QString searchText() const { return m_searchText; }
    // True while the first hit waits for the view to be shown before it is scrolled to.
    bool isRevealPending() const { return m_revealPending; }
    // The occurrences in page order; the first is the current one.
    const QList<QPdfLink>& hits() const { return m_hits; }
    int currentHitPage() const { return m_hits.isEmpty() ? -1 : m_hits.first().page(); }
    // Where a hit is shown now, in viewport coordinates.
    QRect hitRect(int index) const;
    PdfPagesWidget* pages() const { return m_pages; }

signals:
    void loadFailed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void handleStatus(QPdfDocument::Status status);
    void showLoadedDocument();
    void fail();
    void runSearch();
    void requestReveal();
    void revealCurrentHit();
    void releaseDocument();

    PdfPagesWidget* m_pages;
    // Declared in this order so the search goes before the document and the document before
    // the bytes it reads.
    std::unique_ptr<QBuffer> m_source;
    std::unique_ptr<QPdfDocument> m_document;
    std::unique_ptr<QPdfSearchModel> m_search;
    QString m_searchText;
    QList<QPdfLink> m_hits;
    bool m_failed = false;
    bool m_revealPending = false;
    bool m_revealQueued = false;
};
