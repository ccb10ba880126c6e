#include "preview_pdf_dialog.h"

#include <QCoro/QCoroSignal>
#include <QPointer>

PreviewPdfDialog::PreviewPdfDialog(AppCubit& appCubit, const QString& searchText,
                                   QWidget* parent)
    : QDialog(parent)
    , m_appCubit(appCubit)
    , m_searchText(searchText) {
    setObjectName(QStringLiteral("PreviewPdfDialog"));
}

QCoro::Task<> PreviewPdfDialog::show(QWidget* parent, AppCubit& appCubit, QString searchText) {
    QPointer<PreviewPdfDialog> dialog = new PreviewPdfDialog(appCubit, searchText, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
    co_await qCoro(dialog.data(), &QDialog::finished);
}
