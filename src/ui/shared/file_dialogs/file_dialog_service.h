#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

// The operating system's open and save dialogs behind one seam, so that tests answer them.
// Both lock the window of the context while they are open and offer only the given
// extensions. Unless the request names a folder, a dialog opens in the folder of the last file
// chosen through this service, and before any in the user's documents folder. The application
// uses the toolkit's dialogs unless a service of this type is registered in the service
// registry.
class FileDialogService {
public:
    struct Request {
        QString title;
        // Without the dot; a save appends the first when the chosen path lacks it.
        QStringList extensions;
        // Empty: the folder of the last chosen file, else the user's documents folder.
        QString startFolder;
        // Save only: the file name the dialog proposes.
        QString proposedName;
    };

    virtual ~FileDialogService() = default;

    // The chosen file; none when the user cancelled.
    QCoro::Task<std::optional<QString>> open(QWidget* context, Request request);
    // The chosen path, ending in the first extension (compared with its case: "menu.BIN"
    // becomes "menu.BIN.bin"); none when the user cancelled.
    QCoro::Task<std::optional<QString>> save(QWidget* context, Request request);

    // path, with "." and extension appended unless it already ends in them.
    static QString withExtension(const QString& path, const QString& extension);

    // The registered service; else the toolkit's dialogs, registered on first use so that the
    // last folder is kept while the application runs.
    static std::shared_ptr<FileDialogService> current();

protected:
    // The request's start folder is filled in.
    virtual QCoro::Task<std::optional<QString>> askOpenPath(QWidget* context, Request request) = 0;
    virtual QCoro::Task<std::optional<QString>> askSavePath(QWidget* context, Request request) = 0;

private:
    Request withStartFolder(Request request) const;
    // Keeps the folder of a chosen path for the next dialog.
    void remember(const std::optional<QString>& path);

    QString m_lastFolder;
};
