#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>

class AppCubit;
class PdfSearchViewer;
class QLabel;
class QStackedWidget;
class QToolButton;

// The user manual of the current interface language, searched for a text whose hits are
// highlighted, the first one scrolled into view. Its close button, Escape and the window's close
// request close it; a tap outside does not.
class PreviewPdfDialog : public QDialog {
    Q_OBJECT
public:
    PreviewPdfDialog(AppCubit& appCubit, const QString& searchText, QWidget* parent = nullptr);

    // Opens the dialog window-modal over parent; completes once it has been closed, or once
    // the parent has taken it away.
    static QCoro::Task<> show(QWidget* parent, AppCubit& appCubit, QString searchText);

    QString searchText() const { return m_searchText; }
    QString shownLanguageCode() const { return m_languageCode; }
    bool showsLoadFailure() const;
    PdfSearchViewer* viewer() const { return m_viewer; }
    QToolButton* closeButton() const { return m_closeButton; }

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildTitleRow();
    void followLanguage();
    void showManual(const QString& languageCode);
    void fitToHost();
    void retranslate();

    AppCubit& m_appCubit;
    QString m_searchText;
    QString m_languageCode;
    QLabel* m_title;
    QToolButton* m_closeButton;
    QStackedWidget* m_content;
    PdfSearchViewer* m_viewer;
    QLabel* m_failure;
};
