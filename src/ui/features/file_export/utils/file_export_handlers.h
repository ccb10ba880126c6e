#pragma once

#include <QCoro/QCoroTask>

class AppScope;
class QWidget;

// The encrypted ".kmv3" export and imports and the imports of the oven's USB files, each
// run from a file button. context is the element that shows the button: after every wait a
// handler stops quietly once it is gone or hidden. Every failure changes nothing and none
// leaves the handler: it ends in a result dialog, except a USB file the back-end cannot decode,
// which the password dialog shows so that another password can be tried.

// Writes the recipes with their changes, the reference list and the oven settings where the
// user chooses, ".kmv3" appended when the chosen path lacks it.
QCoro::Task<> handleKMV3FileExport(QWidget* context, AppScope& scope);
// The picked file's recipes join the local changes as new recipes; its menu rows become the
// reference list. Both recipe imports first ask as the recipe page does before they drop a
// title edit not applied.
QCoro::Task<> handleKMV3RecipesFileImport(QWidget* context, AppScope& scope);
// The picked file's settings become the current oven's edited settings.
QCoro::Task<> handleKMV3SettingsFileImport(QWidget* context, AppScope& scope);
// The picked USB file is decoded by the back-end with the password the user gives; a file too
// large or unreadable is reported under the import's name in the error style.
QCoro::Task<> handleUSBRecipesFileImport(QWidget* context, AppScope& scope);
QCoro::Task<> handleUSBSettingsFileImport(QWidget* context, AppScope& scope);
