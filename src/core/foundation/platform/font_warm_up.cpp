#include "core/foundation/platform/font_warm_up.h"

#include <QFont>
#include <QFontInfo>
#include <QtConcurrent/QtConcurrentRun>

QFuture<void> font_warm_up::start(const QFont& font) {
    // The font database locks itself; the fonts it lists and the fallbacks it finds serve
    // every thread.
    return QtConcurrent::run([font] { QFontInfo(font).family(); });
}
