/*
 * Checks an address in steps: completeness first, then HTTPS, then HTTP to this computer; what is
 * left is refused with a reason that fits its scheme.
 */
#include "core/foundation/utils/address_policy.h"

#include <QHostAddress>

namespace {
// No name is looked up: apart from "localhost", the host must be a literal loopback address, since
// other text gives a null QHostAddress.
bool isLoopbackHost(const QString& host) {
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           QHostAddress(host).isLoopback();
}
} // namespace

std::optional<QString> addressRefusal(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("The address is not a complete web address");
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return std::nullopt;
    if (scheme == QLatin1String("http") && isLoopbackHost(url.host()))
        return std::nullopt;
    if (scheme == QLatin1String("http")) {
        return QStringLiteral("Refused to send over plain HTTP to %1: only HTTPS is allowed "
                              "except to this computer")
            .arg(url.host());
    }
    return QStringLiteral("Refused to send to a \"%1\" address: only HTTPS is allowed").arg(scheme);
}
