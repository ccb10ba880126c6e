#pragma once

#include <QLocale>
#include <QString>

// The language of the whole interface and the child page the navigation frame shows.
// Not stored: every run starts in English.
struct AppCubitState {
    QLocale locale = QLocale(QLocale::English);
    QString currentRoute;

    QString languageCode() const;
    QString toString() const;

    // Locales compare by their language code only.
    bool operator==(const AppCubitState& other) const;
};
