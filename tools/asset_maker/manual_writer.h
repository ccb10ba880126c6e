#pragma once

#include <QString>

class QPainter;
class QRectF;

// Writes the operating manual of one language as a PDF. Page N carries the searchable text
// "Page N", which the app's manual button looks for.
class ManualWriter {
public:
    static constexpr int pageCount = 12;

    // False when the file cannot be written.
    static bool write(const QString& path, const QString& languageName);

private:
    static void paintPage(QPainter& painter, const QRectF& area, int number, const QString& title);
    static void paintIllustration(QPainter& painter, const QRectF& box, int number);
};
