/*
 * Maps each bundle path to a function that makes the file, and runs that function when the path is
 * asked for. The constructor fills the table through the four add methods without painting or
 * encoding anything; write() then looks up the path, creates the folder and calls the stored
 * writer. The writers report success as a bool, which write() turns into an error text. Paths are
 * plain hash keys, so a request must match one letter for letter.
 */
#include "asset_catalog.h"

#include "gif_encoder.h"
#include "icon_painter.h"
#include "manual_writer.h"
#include "picture_painter.h"
#include "splash_painter.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

// Edge length in pixels, as each icon is square.
constexpr int iconSize = 96;
constexpr int jpegQuality = 90;
const QSize loginSize(1600, 1000);
const QSize tileSize(800, 500);

// Fails on empty bytes before a file is opened, which is how an encoder's empty result becomes an
// error. QSaveFile writes to a temporary file and replaces the target at commit(), so a failed or
// short write leaves an existing file as it was.
bool saveBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

AssetCatalog::AssetCatalog() {
    addManuals();
    addSplash();
    addPictures();
    addIcons();
}

QString AssetCatalog::write(const QDir& root, const QString& relativePath) const {
    const auto writer = m_writers.constFind(relativePath);
    // An unknown path ends here, before any folder is created.
    if (writer == m_writers.constEnd()) {
        return QStringLiteral("unknown asset %1").arg(relativePath);
    }
    const QString path = root.filePath(relativePath);
    // The folder must exist before the writer runs, since saving a file does not create it. mkpath
    // also succeeds when the folder is already there.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return QStringLiteral("cannot create the folder of %1").arg(path);
    }
    if (!(*writer)(path)) {
        return QStringLiteral("cannot write %1").arg(path);
    }
    return {};
}

void AssetCatalog::addManuals() {
    const std::pair<const char*, const char*> languages[] = {
        {"en", "English"}, {"fr", "Français"}, {"de", "Deutsch"},
        {"es", "Español"}, {"it", "Italiano"}, {"nl", "Nederlands"},
        {"sv", "Svenska"}, {"ja", "日本語"},   {"pt", "Português"}};
    for (const auto& [code, name] : languages) {
        const QString languageName = QString::fromUtf8(name);
        // The writer runs long after this loop has ended, so it holds its own copy of the language
        // name. The code goes into the path alone: "de" gives assets/pdf/instructions_de.pdf,
        // written with "Deutsch".
        m_writers.insert(QStringLiteral("assets/pdf/instructions_%1.pdf").arg(QLatin1String(code)),
                         [languageName](const QString& path) {
                             return ManualWriter::write(path, languageName);
                         });
    }
}

void AssetCatalog::addSplash() {
    m_writers.insert(QStringLiteral("assets/images/splash.gif"), [](const QString& path) {
        // The frames are painted inside the writer, so a run that does not ask for the splash does
        // not pay for them.
        return saveBytes(path, GifEncoder::encode(SplashPainter::frames(),
                                                  SplashPainter::frameDelayCentiseconds));
    });
}

void AssetCatalog::addPictures() {
    using Motif = PicturePainter::Motif;
    // Name, size and motif of one picture per entry. The names must differ, as inserting a key
    // twice replaces the earlier writer.
    const std::tuple<const char*, QSize, Motif> pictures[] = {
        {"login_bg", loginSize, Motif::Oven},     {"home_1", tileSize, Motif::Pan},
        {"home_2", tileSize, Motif::Tiles},       {"home_3", tileSize, Motif::Cards},
        {"home_4", tileSize, Motif::Dials},       {"support_1", tileSize, Motif::Bubbles},
        {"support_2", tileSize, Motif::Tutorial}, {"support_3", tileSize, Motif::Headset}};
    for (const auto& [name, size, motif] : pictures) {
        m_writers.insert(
            QStringLiteral("assets/images/%1.jpg").arg(QLatin1String(name)),
            // Init-captures: clang 14 cannot capture structured bindings directly.
            [size = size, motif = motif](const QString& path) {
                // The format is named outright, so it does not depend on the file's suffix.
                return PicturePainter::paint(size, motif).save(path, "JPG", jpegQuality);
            });
    }
}

void AssetCatalog::addIcons() {
    using Shape = IconPainter::Shape;
    // The part before the slash becomes a subfolder, so icon_home lands in assets/icons/navigation
    // and icon_cs_time directly in assets/icons.
    const std::pair<const char*, Shape> icons[] = {
        {"navigation/icon_home", Shape::Home},
        {"navigation/icon_recipe", Shape::Recipe},
        {"navigation/icon_category", Shape::Category},
        {"navigation/icon_menu_transfer", Shape::History},
        {"navigation/icon_settings", Shape::Settings},
        {"navigation/icon_regions", Shape::Regions},
        {"navigation/icon_retail_chains", Shape::RetailChains},
        {"navigation/icon_stores", Shape::Stores},
        {"navigation/icon_users", Shape::Users},
        {"navigation/icon_system_settings", Shape::SystemSettings},
        {"navigation/icon_support", Shape::Support},
        {"icon_cs_time", Shape::Time},
        {"icon_cs_broil", Shape::Broil},
        {"icon_cs_microwave", Shape::Microwave},
        {"icon_cs_convection", Shape::Convection},
        {"icon_cs_fan_speed", Shape::FanSpeed}};
    for (const auto& [name, shape] : icons) {
        m_writers.insert(QStringLiteral("assets/icons/%1.png").arg(QLatin1String(name)),
                         [shape = shape](const QString& path) {
                             return IconPainter::paint(shape, iconSize).save(path, "PNG");
                         });
    }
}
