#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// Requests go out over HTTPS only; plain HTTP is allowed to this computer alone
// (127.0.0.0/8, ::1, localhost), where the fake back-end and local tools run.
// Gives the reason when the address is refused, none when it may be used.
std::optional<QString> addressRefusal(const QUrl& url);
