#pragma once

#include <QUrl>

#include <functional>

// Opens web links with the platform's default handler (the web browser). Screens take one
// by value, so that tests can hand in a launcher of their own.
class LinkOpener {
public:
    // True when the platform took the link.
    using Launcher = std::function<bool(const QUrl& link)>;

    // The platform's default handler.
    LinkOpener();
    explicit LinkOpener(Launcher launcher);

    // A link the platform cannot open is written to the developer log as "Could not launch "
    // and the link; nothing else changes.
    bool open(const QUrl& link) const;

private:
    Launcher m_launcher;
};
