/*
 * Shows a path that the user picks rather than types. A left click on the read-only field, caught
 * by the event filter, and a press of the folder button both end in pickRequested(). The owner
 * sets the path and the message separately, so a message stays after a new path until setMessage()
 * gets an empty text.
 */
#include "ui/shared/widgets/molecules/file_path_input.h"

#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/app_icons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

FilePathInput::FilePathInput(const QString& label, bool disabled,
                             const std::optional<QString>& path, QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(label, this))
    , m_field(new QLineEdit(this))
    , m_button(new QToolButton(this))
    , m_message(new QLabel(this)) {
    m_field->setReadOnly(true);
    m_field->setCursor(Qt::PointingHandCursor);
    m_field->installEventFilter(this);
    m_button->setIcon(
        AppIcons::icon(AppIcons::Glyph::Folder, ThemeGetter::colorScheme(this).primary));
    m_button->setIconSize(QSize(24, 24));
    connect(m_button, &QToolButton::clicked, this, &FilePathInput::pickRequested);
    m_message->setObjectName(QStringLiteral("filePathMessage"));
    // Keeps a label from taking a message that looks like HTML for rich text.
    m_message->setTextFormat(Qt::PlainText);
    m_message->setWordWrap(true);
    QPalette error = m_message->palette();
    error.setColor(QPalette::WindowText, ThemeGetter::colorScheme(this).error);
    m_message->setPalette(error);
    // While hidden, the message takes neither height nor a gap in the column.
    m_message->hide();

    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(m_field, 1);
    row->addWidget(m_button);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_label);
    column->addLayout(row);
    column->addWidget(m_message);
    setPath(path);
    // Disabling this widget disables the field and the button with it.
    setEnabled(!disabled);
}

void FilePathInput::setLabel(const QString& label) {
    m_label->setText(label);
}

void FilePathInput::setPath(const std::optional<QString>& path) {
    m_field->setText(path.value_or(QString()));
}

void FilePathInput::setMessage(const QString& text) {
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
}

bool FilePathInput::eventFilter(QObject* watched, QEvent* event) {
    // An event filter runs before a disabled widget drops its mouse input, so the enabled state
    // has to be checked here.
    if (watched == m_field && event->type() == QEvent::MouseButtonRelease && m_field->isEnabled() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        emit pickRequested();
    // The release is not used up, so the line edit still handles it as usual.
    return QWidget::eventFilter(watched, event);
}
