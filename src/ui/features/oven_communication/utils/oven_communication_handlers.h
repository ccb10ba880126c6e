#pragma once

#include <QCoro/QCoroTask>

#include <functional>

class AppScope;
class QWidget;

// What a send button or a USB save entry runs; it completes once its last dialog has closed
// or it stopped. Each handler drives the current oven of OvenCubit and the transfer holder,
// and stops quietly after any wait once context (the element that shows the button) is no
// longer shown.
using OvenCommunicationHandler = std::function<QCoro::Task<>()>;

// The information dialog, then the stored recipe set or settings set of the current oven
// goes to that oven ("wss://", its sanitised address, ":443") with the send dialog, which
// opens as soon as the transfer starts, so that fetching the payload can be cancelled too.
OvenCommunicationHandler buildHandleSendRecipeSet(QWidget* context, AppScope& scope);
OvenCommunicationHandler buildHandleSendOvenSettings(QWidget* context, AppScope& scope);

// The current oven's USB menu file ("usbmenu.bin") or USB settings file ("usbset.bin") is
// fetched with the save dialog and written where the user chooses, ".bin" appended when
// the chosen path lacks it; the result dialog tells how it went.
OvenCommunicationHandler buildHandleSaveRecipesFile(QWidget* context, AppScope& scope);
OvenCommunicationHandler buildHandleSaveSettingsFile(QWidget* context, AppScope& scope);
