/*
 * Looks up the translated title of each work-area route and files it under the route's path; the
 * texts are fixed at the call, so a language change needs a new call.
 */
#include "ui/features/oven/view/widgets/build_app_bar_labels.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"

QHash<QString, QString> buildAppBarLabels(const QWidget* context, const QList<RouteEntry>& routes) {
    const AppLocalizations& texts = LocalizationsGetter::of(context);
    QHash<QString, QString> labels;
    for (const RouteEntry& route : routes) {
        if (route.isWorkArea())
            labels.insert(route.path, texts.text(route.labelKey));
    }
    return labels;
}
