#pragma once

#include "core/l10n/app_localizations_keys.h"

#include <QWidget>

class QLabel;
class QStackedLayout;

// One place for what is loaded: a centred progress circle while it loads, the content once
// it is there, else a message that says why there is none, kept in the shown language.
class LoadingStack : public QWidget {
    Q_OBJECT
public:
    enum class Part { Progress, Content, Message };
    using Text = QString (AppLocalizationsKeys::*)() const;

    // The message label is named messageName and shows message.
    LoadingStack(int progressDiameter, QWidget* content, const QString& messageName, Text message,
                 QWidget* parent = nullptr);

    void showPart(Part part);
    // The progress circle, the content or the message label.
    QWidget* shownPart() const;
    QWidget* progressIndicator() const { return m_progress; }
    QWidget* content() const { return m_content; }
    QLabel* messageLabel() const { return m_message; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QStackedLayout* m_parts;
    QWidget* m_progress;
    QWidget* m_content;
    QLabel* m_message;
    Text m_text;
};
