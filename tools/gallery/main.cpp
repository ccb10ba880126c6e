/*
 * Draws the gallery's widgets into PNG files in the folder given as the only argument. The exit
 * code is 0 when all were written, 1 when the folder or a picture failed and 2 for a wrong call.
 */
#include "element_gallery.h"
#include "gallery_entries.h"

#include "ui/shared/styles/app_themes.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: kmv-gallery <output folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        err << "cannot create " << folder.path() << "\n";
        return 1;
    }
    // Set before any widget is built, so the machine's own locale does not change the pictures.
    QLocale::setDefault(QLocale(QLocale::English));
    AppThemes::apply(application);
    ElementGallery gallery;
    addGalleryEntries(gallery);
    const QStringList failed = gallery.saveAll(folder);
    for (const QString& name : failed)
        err << "cannot write " << name << ".png\n";
    return failed.isEmpty() ? 0 : 1;
}
