#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

class QWidget;

// The operating system's file dialogs behind a seam: the application uses the platform's,
// a test registers its own answers in the service registry.
class SystemFileDialogs {
public:
    virtual ~SystemFileDialogs() = default;

    // The chosen file's path; none when the user cancelled.
    virtual QCoro::Task<std::optional<QString>> openFile(QWidget* parent, QString caption,
                                                         QString nameFilter) = 0;

    // The registered dialogs, else the platform's.
    static std::shared_ptr<SystemFileDialogs> current();
};
