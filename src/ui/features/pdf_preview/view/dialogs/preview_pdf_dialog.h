#pragma once

#include <QCoro/QCoroTask>
#include <QDialog>

class AppCubit;

// The user manual of the current interface language, searched for a text whose hits are
// highlighted, the first one scrolled into view. Only its close button closes it.
class PreviewPdfDialog : public QDialog {
    Q_OBJECT
public:
    PreviewPdfDialog(AppCubit& appCubit, const QString& searchText, QWidget* parent = nullptr);

    // Opens the dialog window-modal over parent; completes once it has been closed.
    static QCoro::Task<> show(QWidget* parent, AppCubit& appCubit, QString searchText);

    QString searchText() const { return m_searchText; }

private:
    AppCubit& m_appCubit;
    QString m_searchText;
};
