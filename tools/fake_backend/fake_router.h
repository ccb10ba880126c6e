#pragma once

#include "fake_request.h"
#include "fake_response.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// Routes of the fake back-end by method and path pattern; a "{name}" segment matches any
// one segment and is handed to the handler in FakeRequest::pathParams.
class FakeRouter {
public:
    using Handler = std::function<FakeResponse(const FakeRequest&)>;

    void add(QByteArray method, const QString& pattern, Handler handler);
    // None when no route matches.
    std::optional<FakeResponse> dispatch(FakeRequest request) const;

private:
    struct Route {
        QByteArray method;
        QStringList segments;
        Handler handler;
    };

    static bool matches(const Route& route, const QStringList& segments,
                        QHash<QString, QString>& params);

    std::vector<Route> m_routes;
};
