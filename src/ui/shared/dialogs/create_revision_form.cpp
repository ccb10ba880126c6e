/*
 * Keeps the save button in step with the typed name and emits saved() with the trimmed text. Both
 * the button state and the signal go through name(), so a text of blanks counts as empty for
 * either.
 */
#include "ui/shared/dialogs/create_revision_form.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/widgets/atoms/filled_button.h"
#include "ui/shared/widgets/molecules/text_input.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace {
constexpr int gap = 16;
} // namespace

CreateRevisionForm::CreateRevisionForm(QWidget* parent)
    : QWidget(parent)
    , m_name(new TextInput(LocalizationsGetter::of(parent).name(), QString(),
                           TextInput::Options{.maxLength = maximumNameLength}, this))
    , m_save(new FilledButton(LocalizationsGetter::of(parent).save(), this)) {
    setObjectName(QStringLiteral("CreateRevisionForm"));
    m_name->setObjectName(QStringLiteral("revisionNameInput"));
    m_save->setObjectName(QStringLiteral("saveButton"));
    // No textChanged has arrived for the initially empty field, so the disabled state is set by
    // hand.
    m_save->setEnabled(false);
    connect(m_name, &TextInput::textChanged, this,
            [this] { m_save->setEnabled(!name().isEmpty()); });
    connect(m_save, &QPushButton::clicked, this, [this] {
        if (!name().isEmpty())
            emit saved(name());
    });
    // click() does nothing on a disabled button, so Enter on a blank name emits nothing.
    connect(m_name->lineEdit(), &QLineEdit::returnPressed, m_save, &QPushButton::click);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_name);
    column->addSpacing(gap);
    column->addSpacing(gap);
    column->addWidget(m_save, 0, Qt::AlignRight);
    column->addStretch(1);
}

QString CreateRevisionForm::name() const {
    return m_name->text().trimmed();
}
