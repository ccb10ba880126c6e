/*
 * Checks the typed oven fields and builds the oven to save from them. toOven runs no check itself,
 * so firstError has to come back empty beforehand if only valid input is to be saved.
 */
#include "core/features/system_settings/utils/oven_form_check.h"

#include <QRegularExpression>

namespace {
constexpr int minimumTextLength = 3;
} // namespace

std::optional<OvenFormInput::Error> OvenFormInput::firstError() const {
    // The text is not trimmed here, so spaces count towards the minimum.
    if (name.size() < minimumTextLength)
        return Error::Description;
    if (!isIpv4(ip))
        return Error::Ip;
    if (serialNumber.size() < minimumTextLength)
        return Error::SerialNumber;
    if (!storeId)
        return Error::Store;
    return std::nullopt;
}

Oven OvenFormInput::toOven(std::optional<qint64> id) const {
    return Oven{.name = name,
                .serialNumber = serialNumber,
                .ip = ip,
                .id = id,
                .storeId = storeId,
                .installationDate = installationDate};
}

bool OvenFormInput::isIpv4(const QString& text) {
    // \z rather than $: a trailing line break must not pass.
    static const QRegularExpression pattern(QStringLiteral(
        R"(\A((25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.){3}(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\z)"));
    return pattern.match(text).hasMatch();
}

QString OvenFormInput::errorText(Error error, const AppLocalizations& texts) {
    switch (error) {
    case Error::Description:
        return texts.ovenDescriptionErrorMessage();
    case Error::Ip:
        return texts.ipv4PatternErrorMessage();
    case Error::SerialNumber:
        return texts.serialNumberErrorMessage();
    case Error::Store:
        return texts.storeAssignmentErrorMessage();
    }
    // Reached only by a value outside the enumerators; with no default label, a compiler can warn
    // about an enumerator that lacks its case.
    return {};
}
