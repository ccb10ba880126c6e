/*
 * Hands a link to the stored launcher and reports whether it was taken; an empty launcher counts
 * as a refusal and gives the same warning.
 */
#include "ui/shared/utils/link_opener.h"

#include <QDebug>
#include <QDesktopServices>

LinkOpener::LinkOpener()
    : LinkOpener([](const QUrl& link) { return QDesktopServices::openUrl(link); }) {}

LinkOpener::LinkOpener(Launcher launcher)
    : m_launcher(std::move(launcher)) {}

bool LinkOpener::open(const QUrl& link) const {
    if (m_launcher && m_launcher(link))
        return true;
    qWarning().noquote() << "Could not launch" << link.toString();
    return false;
}
