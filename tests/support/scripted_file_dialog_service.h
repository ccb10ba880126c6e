#pragma once

#include "ui/shared/file_dialogs/file_dialog_service.h"

#include <QList>
#include <QQueue>

#include <memory>

// Answers the file dialogs of a test without showing any: each dialog takes the next queued
// answer (none, as a cancel, when the queue is empty) and is recorded with its request.
class ScriptedFileDialogService : public FileDialogService {
public:
    enum class Kind { Open, Save };
    struct Asked {
        Kind kind;
        Request request;
        QWidget* context;
    };

    // Registers a fresh service in the service registry for the test case.
    static std::shared_ptr<ScriptedFileDialogService> install();

    // The path the next dialog gives; none: the user cancels it.
    void answerNext(std::optional<QString> path) { m_answers.enqueue(std::move(path)); }
    const QList<Asked>& asked() const { return m_asked; }

protected:
    QCoro::Task<std::optional<QString>> askOpenPath(QWidget* context, Request request) override;
    QCoro::Task<std::optional<QString>> askSavePath(QWidget* context, Request request) override;

private:
    std::optional<QString> answer(Kind kind, QWidget* context, Request request);

    QQueue<std::optional<QString>> m_answers;
    QList<Asked> m_asked;
};
