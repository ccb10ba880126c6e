#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the region, retail-chain and store forms hold: a name and a postal address, each text
// exactly as typed.
struct AddressFormInput {
    QString name;
    QString country;
    QString city;
    QString zipCode;
    QString address;

    // At least three characters as typed, blanks included.
    bool hasValidName() const { return name.size() >= minimumNameLength; }

    // The record with these texts untrimmed and the given id (0 for a new one); the record's
    // other fields keep their defaults.
    template <typename Record>
    Record toRecord(qint64 id) const {
        Record record;
        record.id = id;
        record.name = name;
        record.country = country;
        record.city = city;
        record.zipCode = zipCode;
        record.address = address;
        return record;
    }

    template <typename Record>
    static AddressFormInput of(const Record& record) {
        return {record.name, record.country, record.city, record.zipCode, record.address};
    }

    static constexpr int minimumNameLength = 3;
};

// The text a form shows for an error of the back-end: the form's own text for the codes it
// knows, any other text unchanged, none as none.
std::optional<QString> translatedBackendError(const std::optional<QString>& message,
                                              const QStringList& knownCodes,
                                              const QString& knownText);
