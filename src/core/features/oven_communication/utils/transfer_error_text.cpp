/*
 * Replaces the three error codes that a transfer sets for its payload by localized sentences, two
 * of them with the limit filled in. The whole text must equal the code; a text that merely
 * contains one is passed through unchanged.
 */
#include "core/features/oven_communication/utils/transfer_error_text.h"

#include "core/features/oven_communication/cubit/oven_communication_cubit.h"

QString transferErrorText(const QString& errorMessage, const AppLocalizations& texts) {
    using Transfers = OvenCommunicationCubit;
    if (errorMessage == QLatin1String(Transfers::noPayload))
        return texts.noDataToSend();
    if (errorMessage == QLatin1String(Transfers::tooManyPayloadTexts))
        return texts.tooManyTextsToSend(QString::number(Transfers::maxPayloadTexts));
    if (errorMessage == QLatin1String(Transfers::payloadTextTooLong))
        return texts.textTooLongToSend(QString::number(Transfers::maxPayloadTextLength));
    return errorMessage;
}
