#pragma once

#include <QString>

// What the user typed on the credentials step; kept in memory only, for the re-logins of
// the region and retail-chain steps.
struct LoginCredentials {
    QString username;
    QString password;
};
