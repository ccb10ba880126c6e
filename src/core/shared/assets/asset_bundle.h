#pragma once

#include <QString>

// The asset folder beside the executable ("data/"), or the folder KMV_ASSETS_DIR names.
// It holds env/.env.production and assets/{pdf,images,icons}; administrators may edit it.
class AssetBundle {
public:
    static QString root();
    // Absolute path of an asset given by its bundle path, such as "assets/pdf/instructions_en.pdf".
    static QString path(const QString& assetPath);
};
