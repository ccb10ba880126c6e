#pragma once

#include <QUrl>

// The five web addresses of the support page and the login form.
struct SupportUrls {
    QUrl questions;
    QUrl howTo;
    QUrl contact;
    QUrl catalogue; // a PDF document
    QUrl accessRequest;

    bool operator==(const SupportUrls&) const = default;
};
