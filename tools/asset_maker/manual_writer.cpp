/*
 * Builds an A4 PDF manual from a fixed table of section texts. ManualWriter::write opens the
 * writer and painter, then walks the page numbers from 1 and hands each to paintPage, which looks
 * up its section and ends by calling paintIllustration for the sketch below the text. The page
 * number is the shared key: it picks the section, is printed as the searchable heading and places
 * the marker in the sketch. The language name only changes the title.
 */
#include "manual_writer.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Both strings are UTF-8 literals, decoded in paintPage. The table below has a fixed size, so an
// extra entry fails to compile, while a missing one leaves null pointers at the end.
struct Section {
    const char* heading;
    const char* body;
};

// One section per screen, numbered as the app's manual button counts them. The word that
// marks the section number appears nowhere else, so a search lands on exactly one sheet.
constexpr Section sections[ManualWriter::pageCount] = {
    {"Home", "The home screen leads to recipes, categories, the history of transfers and the "
             "oven settings. Choose a tile to open that area."},
    {"Recipe Create / Edit", "Create a recipe, add up to the permitted number of cooking steps "
                             "and set time, grill, microwave, convection and fan speed for each "
                             "step. Save to keep the recipe, or import recipes from a file."},
    {"Category", "Arrange recipes into categories for the oven menu. Unlock editing to add, "
                 "rename, reorder or delete categories and their recipe listing."},
    {"History", "Every menu sent to an oven is kept here. Open an entry to review its recipes "
                "and send the same menu again."},
    {"Oven Settings", "Adjust the settings of the selected oven: language, units, sounds and "
                      "display. Send the settings to the oven to apply them."},
    {"Regions", "Administrators keep the list of regions. Unlock editing to add, rename or "
                "delete a region."},
    {"Retail Chains", "Each retail chain groups its regions and stores. Unlock editing to add "
                      "or change a chain."},
    {"Stores", "Review the stores, their ovens and their transfer status, and export the store "
               "list."},
    {"Users", "Invite users, give them a role and a store, and remove accounts that are no "
              "longer needed."},
    {"System Settings", "Register the ovens of the store, choose the oven to work with and "
                        "check its connection."},
    {"Support", "Find answers to common questions, step by step tutorials and the way to reach "
                "the support team."},
    {"Contact and service", "For service, contact your administrator or the support team. "
                            "Keep the serial number of the oven at hand."},
};

// Sizes are in points, so text keeps its printed size if the writer's resolution changes.
QFont font(double points, bool bold = false) {
    QFont result(QStringLiteral("DejaVu Sans"));
    result.setPointSizeF(points);
    result.setBold(bold);
    return result;
}

} // namespace

bool ManualWriter::write(const QString& path, const QString& languageName) {
    const QString title = QStringLiteral("KMV Tavrolin — Operating manual (%1)").arg(languageName);
    QPdfWriter writer(path);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
    // Must come before the pixel area is read below, as that area follows the resolution: 174 mm
    // between the margins at 150 dpi is about 1027 pixels.
    writer.setResolution(150);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("kmv-asset-maker"));

    // Declared after the writer, so on an early return the painter is destroyed, and painting
    // ended, while the writer still exists.
    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter's origin is the corner inside the margins, so the area starts at zero and takes
    // just the size of the printable rectangle.
    const QRectF area(QPointF(0, 0),
                      writer.pageLayout().paintRectPixels(writer.resolution()).size());
    for (int number = 1; number <= pageCount; ++number) {
        // Beginning to paint already opens page 1, so a new page is requested from page 2 on.
        if (number > 1 && !writer.newPage()) {
            return false;
        }
        paintPage(painter, area, number, title);
    }
    return painter.end();
}

void ManualWriter::paintPage(QPainter& painter, const QRectF& area, int number,
                             const QString& title) {
    // The number must lie in 1 to pageCount; page 1 reads entry 0.
    const Section& section = sections[number - 1];
    // One unit is a hundredth of the width, about 10 pixels, and is used for heights too.
    const double unit = area.width() / 100.0;

    painter.setPen(QColor(0x17, 0x60, 0x82));
    painter.setFont(font(11));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), 8 * unit),
                     Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.fillRect(QRectF(area.left(), area.top() + 8 * unit, area.width(), 0.5 * unit),
                     QColor(0x00, 0xB7, 0xF1));

    painter.setPen(Qt::black);
    painter.setFont(font(28, true));
    painter.drawText(QRectF(area.left(), area.top() + 12 * unit, area.width(), 14 * unit),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Page %1").arg(number));
    painter.setFont(font(18, true));
    painter.drawText(QRectF(area.left(), area.top() + 26 * unit, area.width(), 10 * unit),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(section.heading));
    // The illustration starts at 62 units and is painted later, so body text taller than 22 units
    // would be covered.
    painter.setFont(font(12));
    painter.drawText(QRectF(area.left(), area.top() + 40 * unit, area.width(), 30 * unit),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QString::fromUtf8(section.body));

    paintIllustration(painter, QRectF(area.left(), area.top() + 62 * unit, area.width(), 60 * unit),
                      number);
}

// A schematic of the screen: a bar on the left and a few content blocks.
void ManualWriter::paintIllustration(QPainter& painter, const QRectF& box, int number) {
    painter.setPen(QPen(QColor(0x4D, 0x4D, 0x4D), box.width() / 300));
    painter.setBrush(QColor(0x1A, 0x1A, 0x1A));
    painter.drawRoundedRect(box, box.width() / 60, box.width() / 60);
    const QRectF rail(box.left(), box.top(), box.width() * 0.18, box.height());
    // The inset of 2 pixels keeps the outline visible, as about half of its 3.4 pixel width lies
    // inside the box.
    painter.fillRect(rail.adjusted(2, 2, 0, -2), QColor(0x27, 0x27, 0x27));
    // Thirteen slots leave the top one empty and keep page 12 inside the box: its marker spans
    // 12.2 to 12.8 steps.
    const double step = box.height() / 13;
    painter.fillRect(QRectF(rail.left() + step * 0.5, box.top() + step * (number + 0.2),
                            rail.width() - step, step * 0.6),
                     QColor(0x00, 0xB7, 0xF1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x33, 0x33, 0x33));
    const QRectF content = box.adjusted(rail.width() + step, step, -step, -step);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            painter.drawRoundedRect(QRectF(content.left() + column * content.width() / 2,
                                           content.top() + row * content.height() / 2,
                                           content.width() / 2 - step / 2,
                                           content.height() / 2 - step / 2),
                                    step / 3, step / 3);
        }
    }
}
