#pragma once

#include "ui/shared/dialogs/dialog_content.h"
#include "ui/shared/dialogs/dialog_host.h"

#include <functional>

class QLabel;
class QVBoxLayout;

// The frame of the progress and result dialogs: at most 400 wide, the title in bold, a
// divider, and a body between 150 and 350 high that shows one DialogContent, which the owner
// replaces as its operation goes on. While the content is loading nothing closes the dialog
// but its own buttons; the OK button of a result closes it without an answer.
class ContentDialog : public DialogHost {
    Q_OBJECT
public:
    enum class TitleCase { Capitals, AsWritten };
    // Builds the extra elements of a new content, made children of parent.
    using Actions = std::function<QList<QWidget*>(QWidget* parent)>;

    static constexpr int maximumWidth = 400;
    static constexpr int minimumBodyHeight = 150;
    static constexpr int maximumBodyHeight = 350;

    QLabel* titleLabel() const { return m_title; }
    // nullptr until the first content is set.
    DialogContent* content() const { return m_content; }

    void reject() override;

protected:
    ContentDialog(const QString& title, QWidget* parent, TitleCase titleCase = TitleCase::Capitals);

    // Shows content in place of the content before, unless it reads the same; the actions
    // are built only for a new content.
    void showContent(const QString& text, DialogContent::Variant variant,
                     const Actions& actions = {});

private:
    QLabel* m_title;
    QVBoxLayout* m_body;
    DialogContent* m_content = nullptr;
    QString m_shownText;
};
