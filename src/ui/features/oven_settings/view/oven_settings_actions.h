#pragma once

#include <QCoro/QCoroTask>

#include <functional>

class QWidget;

// What the screens of the oven link put into the settings page: the handler that sends the
// settings the back-end holds to the current oven, and the buttons that export and import
// settings files. Without a send handler "Send to Oven" stays disabled; without a button
// factory its place stays empty.
struct OvenSettingsActions {
    // Runs with the widget that shows the button as its context.
    std::function<QCoro::Task<>(QWidget* context)> sendToOven;
    // Each builds its button for the footer (export) or the wide header (import).
    std::function<QWidget*(QWidget* parent)> exportButton;
    std::function<QWidget*(QWidget* parent)> importButton;
};
