#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;

// The body of a progress or result dialog: while an operation runs, once it succeeded, or
// once it failed. The OK button of the two result looks closes the surrounding dialog
// without an answer.
class DialogContent : public QWidget {
    Q_OBJECT
public:
    enum class Variant { loading, success, error };

    // The actions (for example buttons of the surrounding dialog) follow the text; the
    // error look shows none of them.
    DialogContent(const QString& text, Variant variant, const QList<QWidget*>& actions = {},
                  QWidget* parent = nullptr);

    Variant variant() const { return m_variant; }
    QLabel* textLabel() const { return m_text; }
    // nullptr while loading.
    QPushButton* okButton() const { return m_ok; }
    // nullptr unless loading.
    QProgressBar* progressBar() const { return m_progress; }
    // The loading bar shows how much of the operation is done instead of running endlessly;
    // a total of 0 lets it run endlessly again.
    void setProgress(int done, int total);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildLoading(const QString& text, const QList<QWidget*>& actions);
    QWidget* buildSuccess(const QString& text, const QList<QWidget*>& actions);
    QWidget* buildError(const QString& text);
    void addResultFooter(const QString& okText);

    Variant m_variant;
    QLabel* m_text;
    QPushButton* m_ok = nullptr;
    QProgressBar* m_progress = nullptr;
    QScrollArea* m_errorScroll = nullptr;
};
