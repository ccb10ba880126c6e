/*
 * Puts a version label into each header of the tile page, builds one content for the wide layout
 * and one for the narrow, and passes the links chosen in either on through the view's own
 * linkChosen signal.
 */
#include "ui/features/support/view/support_view.h"

#include "ui/features/support/view/widgets/support_content.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/widgets/molecules/page_header.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int versionPixelSize = 12;

// "v", a gap of 4 and the version, in small label text.
QWidget* versionLabel(QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("versionLabel"));
    QFont font = parent->font();
    font.setPixelSize(versionPixelSize);
    font.setWeight(QFont::Medium);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    for (const QString& text : {QStringLiteral("v"), QString::fromLatin1(SupportView::version)}) {
        auto* label = new QLabel(text, box);
        label->setFont(font);
        row->addWidget(label);
    }
    return box;
}

} // namespace

SupportView::SupportView(QWidget* parent)
    : TilePageView(QStringLiteral("supportHeader"), parent) {
    setObjectName(QStringLiteral("SupportView"));
    for (PageHeader* header : headers())
        header->addAction(versionLabel(header));
    setContents(createContent(false), createContent(true));
    // In a constructor a virtual call reaches this class's own version, so the header texts are
    // set here and not by an override further down.
    retranslate();
}

SupportContent* SupportView::content() const {
    // The cast holds because both contents given to setContents() come from createContent(), which
    // makes nothing but SupportContent.
    return static_cast<SupportContent*>(shownContent());
}

SupportContent* SupportView::createContent(bool isMobile) {
    auto* content = new SupportContent(isMobile, this);
    connect(content, &SupportContent::linkChosen, this, &SupportView::linkChosen);
    return content;
}

void SupportView::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    setHeaderTexts(texts.navigationSupportLabel(), texts.supportSubtitle());
}
