/*
 * Builds widgets from stored factories, shows each in its own window and writes a picture of the
 * part it fills. A factory runs only during saving, once per call, and a QApplication must exist
 * by then.
 */
#include "element_gallery.h"

#include <QDir>
#include <QPixmap>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr int margin = 16;
// Long enough for the fade-in animations to finish.
constexpr int settleMilliseconds = 400;

} // namespace

void ElementGallery::add(const QString& name, Factory factory, QSize window) {
    m_entries.append({name, std::move(factory), window});
}

QStringList ElementGallery::saveAll(const QDir& folder) const {
    QStringList failed;
    for (const Entry& entry : m_entries) {
        QWidget window;
        window.setAttribute(Qt::WA_StyledBackground);
        window.resize(entry.window);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(margin, margin, margin, margin);
        QWidget* element = entry.factory();
        // The layout makes the window the owner, so the element is deleted with it at the end of
        // each turn.
        layout->addWidget(element);
        layout->addStretch();
        window.show();
        QTest::qWait(settleMilliseconds);
        // The element and its margin only, not the empty rest of the window.
        const QRect area = element->geometry().adjusted(-margin, -margin, margin, margin);
        // Cut to the window, since an element may be larger than it.
        const QPixmap picture = window.grab(area.intersected(window.rect()));
        if (!picture.save(folder.filePath(entry.name + QStringLiteral(".png"))))
            failed.append(entry.name);
    }
    return failed;
}
