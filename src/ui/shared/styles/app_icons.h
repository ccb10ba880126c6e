#pragma once

#include <QColor>
#include <QIcon>

// The small line icons of the shared elements, drawn in code so that they take any
// colour and stay sharp at every scale.
class AppIcons {
public:
    enum class Glyph {
        LockOpen,
        LockClosed,
        ChevronRight,
        ChevronLeft,
        ExpandMore,
        ExpandLess,
        ArrowDropDown,
        Folder,
        Add,
        Remove,
        AddCircle,
        Language,
        Info,
        Account,
        Menu,
        MoreHorizontal,
        Close,
        CheckCircle,
        ErrorOutline,
        GridView,
        ArrowUpward,
        ArrowDownward,
        Bell,
        BellOff,
        FilterOutline,
        FilterFilled,
        CloudDownload,
        DeleteOutline,
        FolderOpen,
        CreateNewFolder,
        FolderCopy,
        DoubleArrowLeft,
    };

    static QIcon icon(Glyph glyph, const QColor& color, int size = 24);
    static QPixmap pixmap(Glyph glyph, const QColor& color, int size, qreal devicePixelRatio);
};
