/*
 * Splits patterns and paths into segments and calls the handler of the first route whose method
 * and segments fit. The order of add() therefore matters: a fixed route such as "/Events/export"
 * has to be added before a pattern such as "/Events/{id}", which would match it too.
 */
#include "fake_router.h"

namespace {
QStringList segmentsOf(const QString& path) {
    // Skipping empty parts makes "/Ovens/3", "/Ovens/3/" and "//Ovens/3" equal for the routes.
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

bool isParameter(const QString& segment) {
    return segment.startsWith(QLatin1Char('{')) && segment.endsWith(QLatin1Char('}'));
}
} // namespace

void FakeRouter::add(QByteArray method, const QString& pattern, Handler handler) {
    m_routes.push_back(Route{std::move(method), segmentsOf(pattern), std::move(handler)});
}

std::optional<FakeResponse> FakeRouter::dispatch(FakeRequest request) const {
    const QStringList segments = segmentsOf(request.path);
    for (const Route& route : m_routes) {
        // Fresh for each route, because a match that fails late may already have put parameters
        // in.
        QHash<QString, QString> params;
        if (route.method == request.method && matches(route, segments, params)) {
            request.pathParams = std::move(params);
            return route.handler(request);
        }
    }
    return std::nullopt;
}

bool FakeRouter::matches(const Route& route, const QStringList& segments,
                         QHash<QString, QString>& params) {
    if (route.segments.size() != segments.size())
        return false;
    for (qsizetype index = 0; index < segments.size(); ++index) {
        const QString& expected = route.segments.at(index);
        // Strips the braces: the pattern "/Ovens/{id}" and the path "/Ovens/3" give "id" the value
        // "3".
        if (isParameter(expected))
            params.insert(expected.mid(1, expected.size() - 2), segments.at(index));
        else if (expected != segments.at(index))
            return false;
    }
    return true;
}
