/*
 * Answers with addresses compiled in as literals, so neither call reads a file or can report an
 * error.
 */
#include "core/configs/config_production.h"

QString ConfigProduction::apiBaseUrl() const {
    // Request paths begin with "/", so a slash at the end here would double it.
    return QStringLiteral("https://tavrolin.kmv-ovens.example.com/api");
}

SupportUrls ConfigProduction::supportUrls() const {
    return SupportUrls{
        .questions = QUrl(QStringLiteral("https://support.kmv-ovens.example.com/tavrolin/faq")),
        .howTo = QUrl(QStringLiteral("https://support.kmv-ovens.example.com/tavrolin/how-to")),
        .contact = QUrl(QStringLiteral("https://support.kmv-ovens.example.com/contact")),
        .catalogue = QUrl(QStringLiteral("https://www.kmv-ovens.example.com/catalogue.pdf")),
        .accessRequest =
            QUrl(QStringLiteral("https://support.kmv-ovens.example.com/tavrolin/access-request")),
    };
}
