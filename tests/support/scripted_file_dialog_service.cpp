/*
 * Sends both dialog kinds through one function that logs the request and then takes one answer, so
 * open and save dialogs draw from the same queue in the order they are asked.
 */
#include "scripted_file_dialog_service.h"

#include "core/foundation/service_registry.h"

std::shared_ptr<ScriptedFileDialogService> ScriptedFileDialogService::install() {
    auto service = std::make_shared<ScriptedFileDialogService>();
    ServiceRegistry::instance().registerSingleton<FileDialogService>(service);
    return service;
}

QCoro::Task<std::optional<QString>> ScriptedFileDialogService::askOpenPath(QWidget* context,
                                                                           Request request) {
    co_return answer(Kind::Open, context, std::move(request));
}

QCoro::Task<std::optional<QString>> ScriptedFileDialogService::askSavePath(QWidget* context,
                                                                           Request request) {
    co_return answer(Kind::Save, context, std::move(request));
}

std::optional<QString> ScriptedFileDialogService::answer(Kind kind, QWidget* context,
                                                         Request request) {
    // Recorded before the queue is looked at, so a dialog that ends as a cancel counts as asked
    // too.
    m_asked.append({kind, std::move(request), context});
    return m_answers.isEmpty() ? std::nullopt : m_answers.dequeue();
}
